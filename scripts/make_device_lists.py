#!/usr/bin/env python3
"""Writes the optional device-name lists of the system-information window,
data/PCIDEVS.TXT and data/USBDEVS.TXT, from the PCI and USB ID lists that
Debian ships (packages pci.ids and usb.ids, also reached through hwdata).

PCIDEVS.TXT: "V<tab>vvvv<tab>vendor" lines, each followed by its devices'
"D<tab>dddd<tab>device" lines (IDs as four lower-case hexadecimal digits).
USBDEVS.TXT: "vvvv=vendor" and "vvvv:pppp=product" lines.

Usage: scripts/make_device_lists.py [pci.ids] [usb.ids] [output folder]
"""

import re
import sys
from pathlib import Path

VENDOR = re.compile(r"^([0-9a-fA-F]{4})\s+(.*)$")
DEVICE = re.compile(r"^\t([0-9a-fA-F]{4})\s+(.*)$")


def read_ids(path):
    """(vendor id, vendor name, [(device id, device name)]) in file order,
    up to the first section that is not a vendor list."""
    vendors = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("\t\t"):
                continue  # subsystems and interfaces
            m = VENDOR.match(line)
            if m:
                vendors.append((m.group(1).lower(), m.group(2).strip(), []))
                continue
            m = DEVICE.match(line)
            if m and vendors:
                vendors[-1][2].append((m.group(1).lower(), m.group(2).strip()))
                continue
            if not line.startswith("\t"):
                break  # the class lists and later sections
    return vendors


def main():
    pci = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/misc/pci.ids")
    usb = Path(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/misc/usb.ids")
    out = Path(sys.argv[3] if len(sys.argv) > 3 else Path(__file__).resolve().parent.parent / "data")
    lines = []
    for vid, vname, devices in read_ids(pci):
        lines.append(f"V\t{vid}\t{vname}")
        lines.extend(f"D\t{did}\t{dname}" for did, dname in devices)
    (out / "PCIDEVS.TXT").write_text("\n".join(lines) + "\n", encoding="utf-8")
    lines = []
    for vid, vname, devices in read_ids(usb):
        lines.append(f"{vid}={vname}")
        lines.extend(f"{vid}:{did}={dname}" for did, dname in devices)
    (out / "USBDEVS.TXT").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
