#include "calculators/engineering/permeability.h"

namespace velmar::engineering {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace permeability_design {

using namespace design;

constexpr Box Boxes[] = {
    title("PermeabilityTitle", "Permeability", {8, 6, 624, 34}),
    panel("Panel2", {8, 46, 624, 322}),
    group("WVTGroup", " Water Vapor Transmission ", {8, 6, 608, 98}, "Panel2"),
    group("PermeanceGroup", " Permeance ", {8, 110, 608, 98}, "Panel2"),
    group("PermeabilityGroup", " Permeability ", {8, 214, 608, 98}, "Panel2"),
};

// The ranges lie far beyond building materials (still air passes about 120 perm
// inches, a wet surface gives off a few hundred g/h·m²); each pair's two
// maxima are about the same quantity.
constexpr Field WVT[] = {
    {.name = "WVTgph", .label = "grams per hour per square meter (g/h\u00b7m\u00b2):", .decimals = 5,
     .hint = "Enter g/h\u00b7m\u00b2", .min = 0, .max = 10000, .what = "Water vapor transmission (g/h\u00b7m\u00b2)"},
    {.name = "WVTGrPH", .label = "grains per hour per square foot (grains/h\u00b7ft\u00b2):", .decimals = 5,
     .hint = "Enter grains/h\u00b7ft\u00b2", .min = 0, .max = 15000,
     .what = "Water vapor transmission (grains/h\u00b7ft\u00b2)"},
};
constexpr Field Permeance[] = {
    {.name = "PermeancegPasm", .label = "grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2):",
     .decimals = 5, .hint = "Enter g/Pa\u00b7s\u00b7m\u00b2", .min = 0, .max = 0.1,
     .what = "Permeance (g/Pa\u00b7s\u00b7m\u00b2)"},
    {.name = "Permeance1Perm", .label = "1 Perm (inch-pound):", .decimals = 1, .hint = "Enter Perms", .min = 0,
     .max = 1000000, .what = "Permeance (perm)"},
};
constexpr Field Permeability[] = {
    {.name = "PermeabilitygPasm", .label = "grams per Pascal per second per meter (g/Pa\u00b7s\u00b7m):",
     .decimals = 5, .hint = "Enter g/Pa\u00b7s\u00b7m", .min = 0, .max = 0.01,
     .what = "Permeability (g/Pa\u00b7s\u00b7m)"},
    {.name = "Permeability1PermInch", .label = "1 Perm inch:", .decimals = 1, .hint = "Enter Perm inches", .min = 0,
     .max = 10000000, .what = "Permeability (perm inch)"},
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 24, .step = 32, .height = 24, .fieldX = 430, .fieldWidth = 160,
            .labelX = 8, .labelWidth = 414};
}
constexpr Column Columns[] = {
    column("WVTGroup", WVT),
    column("PermeanceGroup", Permeance),
    column("PermeabilityGroup", Permeability),
};

// Each quantity in its two units: the one typed is never rewritten from its twin
// (a Tab arriving in the twin recomputes from it).
constexpr Linked Pairs[] = {
    {.fields = {"WVTgph", "WVTGrPH"}},
    {.fields = {"PermeancegPasm", "Permeance1Perm"}},
    {.fields = {"PermeabilitygPasm", "Permeability1PermInch"}},
};

constexpr Design PermeabilityDesign{.boxes = Boxes, .columns = Columns, .linked = Pairs};

} // namespace permeability_design

const design::Design &permeabilityDesign()
{
    return permeability_design::PermeabilityDesign;
}

} // namespace velmar::engineering
