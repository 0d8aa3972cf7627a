#include "calculators/geometry/notebook_pages.h"

namespace velmar::geometry {

namespace {

QStringList L(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list;
}

// Made when first shown, not before the program starts.
std::span<const NotebookPage> makeGeometryPages()
{
    static const NotebookPage pages[] = {
        {"Circle", "CircleIm", "Circle", "circle",
         {L({"## Circumference", "C = 2\u03C0r = \u03C0d", "## Arc length", "s = r\u03B8  (\u03B8 in radians)",
             "s = \u03C0r\u03B8\u00B0 / 180", "## Chord", "c = 2r sin(\u03B8/2)", "## Centre to chord",
             "d = r cos(\u03B8/2) = \u00BD\u221A(4r\u00B2 \u2212 c\u00B2)"}),
          L({"## Rise", "h = r \u2212 d", "## Central angle", "\u03B8 = s / r  (radians)", "## Area of circle",
             "A = \u03C0r\u00B2 = \u03C0d\u00B2 / 4", "## Area of sector", "A = rs / 2 = \u03C0r\u00B2\u03B8\u00B0 / 360",
             "## Area of segment", "A = r\u00B2(\u03B8 \u2212 sin \u03B8) / 2"}),
          L({"## Legend", "r  radius", "d  diameter", "s  arc length", "c  chord", "h  rise", "\u03B8  central angle"})}},
        {"Cone", "ConeIm", "Cone and Pyramid", "cone",
         {L({"## Right circular cone", "V = \u03C0r\u00B2h / 3", "l = \u221A(r\u00B2 + h\u00B2)  (slant height)",
             "Lateral area  S = \u03C0rl", "Total area  T = \u03C0r(r + l)"}),
          L({"## Pyramid", "V = Ah / 3", "A  area of the base", "h  height",
             "Lateral area of a regular pyramid", "S = \u00BD p l", "p  perimeter of the base", "l  slant height"}),
          {}}},
        {"Cube", "CubeIm", "Cube and Cuboid", "cube",
         {L({"## Cube of edge a", "V = a\u00B3", "Surface  S = 6a\u00B2", "Face diagonal  a\u221A2",
             "Space diagonal  a\u221A3"}),
          L({"## Cuboid (rectangular prism)", "V = abc", "Surface  S = 2(ab + bc + ca)", "Face diagonal  \u221A(a\u00B2 + b\u00B2)",
             "Space diagonal  \u221A(a\u00B2 + b\u00B2 + c\u00B2)"}),
          {}}},
        {"Cylinder", "CylinderIm", "Cylinder and Prism", "cylinder",
         {L({"## Right circular cylinder", "V = \u03C0r\u00B2h", "Lateral area  S = 2\u03C0rh",
             "Total area  T = 2\u03C0r(r + h)"}),
          L({"## Right prism", "V = Ah", "A  area of the base", "Lateral area  S = ph", "p  perimeter of the base",
             "Total area  T = ph + 2A"}),
          {}}},
        {"Ellipse", "EllipseIm", "Ellipse", "ellipse",
         {L({"## Area", "A = \u03C0ab", "a, b  semi-axes", "## Perimeter (Ramanujan's approximation)",
             "P \u2248 \u03C0[3(a + b) \u2212 \u221A((3a + b)(a + 3b))]"}),
          {}, {}}},
        {"Ellipsoid", "EllipsoidIm", "Ellipsoid", "ellipsoid",
         {L({"## Volume", "V = 4\u03C0abc / 3", "a, b, c  semi-axes", "",
             "With diameters:  V = \u03C0 r d\u2081 d\u2082 / 3", "(r one semi-axis, d\u2081 and d\u2082 the other two diameters)",
             "Sphere (a = b = c = r):  V = 4\u03C0r\u00B3 / 3"}),
          {}, {}}},
        {"Parabola", "ParabolaIm", "Parabola", "parabola",
         {L({"## Area of the segment", "A = 2bh / 3", "b  base (chord)", "h  height", "## Height at distance x from the axis",
             "y = h(1 \u2212 4x\u00B2 / b\u00B2)", "## Width at height y", "w = b\u221A(1 \u2212 y / h)"}),
          L({"## Arc length (series, for h small beside b)",
             "s = b[1 + (2/3)(2h/b)\u00B2 \u2212 (2/5)(2h/b)\u2074 + \u2026]", "## Arc length (closed form)",
             "s = \u00BD\u221A(b\u00B2 + 16h\u00B2)", "   + (b\u00B2 / 8h) ln[(4h + \u221A(b\u00B2 + 16h\u00B2)) / b]"}),
          {}}},
        {"Parallelogram", "ParallelogramIm", "Parallelograms", "parallelogram",
         {L({"## Area", "A = bh  (b base, h altitude)", "Rectangle  A = ab", "Rhomboid  A = bh", "Square  A = a\u00B2",
             "Rhombus  A = d\u2081d\u2082 / 2"}),
          L({"## Properties", "Opposite sides are parallel and equal.", "Opposite angles are equal.",
             "Adjacent angles add to 180\u00B0.", "The diagonals bisect each other.",
             "Rectangle, square: the diagonals are equal.", "Rhombus, square: the diagonals are perpendicular",
             "and bisect the angles."}),
          {}}},
        {"Rectangle", "RectangleIm", "Rectangle", "rectangle",
         {L({"## Area", "A = ab", "## Diagonal", "d = \u221A(a\u00B2 + b\u00B2)", "## Sides", "a = \u221A(d\u00B2 \u2212 b\u00B2)",
             "b = \u221A(d\u00B2 \u2212 a\u00B2)"}),
          {}, {}}},
        {"Reg. Polygon", "RegPolygonIm", "Regular Polygon of n Sides", "polygon",
         {L({"## Area", "A = \u00BD n S r", "A = n r\u00B2 tan(180\u00B0/n)", "A = \u00BD n R\u00B2 sin(360\u00B0/n)",
             "A = \u00BC n S\u00B2 cot(180\u00B0/n)"}),
          L({"## Circumradius", "R = S / (2 sin(180\u00B0/n))", "## Inradius", "r = S / (2 tan(180\u00B0/n))", "## Side",
             "S = 2R sin(180\u00B0/n) = 2r tan(180\u00B0/n)", "## Angles", "Central angle  360\u00B0 / n",
             "Interior angle  (n \u2212 2) 180\u00B0 / n"}),
          {}}},
        {"Sphere", "SphereIm", "Sphere", "sphere",
         {L({"## Areas", "Sphere  A = 4\u03C0r\u00B2 = \u03C0d\u00B2", "Zone  A = 2\u03C0rh",
             "Lune  A = 2r\u00B2\u03B8  (\u03B8 in radians)", "## Volumes", "Sphere  V = 4\u03C0r\u00B3 / 3 = \u03C0d\u00B3 / 6",
             "Sector  V = 2\u03C0r\u00B2h / 3"}),
          L({"## Segment of one base", "V = \u03C0h\u00B2(3r \u2212 h) / 3", "V = \u03C0h(3a\u00B2 + h\u00B2) / 6",
             "## Segment of two bases", "V = \u03C0h(3a\u00B2 + 3b\u00B2 + h\u00B2) / 6", "a, b  radii of the bases",
             "h  height of the zone or segment"}),
          {}}},
        {"Torus", "TorusIm", "Torus (Circular Ring)", "torus",
         {L({"## Volume", "V = 2\u03C0\u00B2Rr\u00B2", "## Surface area", "S = 4\u03C0\u00B2Rr", "R  radius of the centre circle",
             "r  radius of the tube"}),
          {}, {}}},
        {"Trapezoid", "TrapezoidIm", "Trapezoid", "trapezoid",
         {L({"## Area", "A = h(a + b) / 2", "a, b  the parallel sides", "h  the altitude"}), {}, {}}},
        {"Triangle", "TriangleIm", "Triangle", "triangle",
         {L({"## Area", "A = bh / 2", "b  base", "h  height on that base"}), {}, {}}},
        {"Trigonometry", "TrigonometryIm", "Trigonometry", "rightTriangle",
         {L({"## Right triangle (angle A opposite a)", "sin A = a / c", "cos A = b / c", "tan A = a / b", "cot A = b / a",
             "sec A = c / b", "csc A = c / a", "versin A = 1 \u2212 cos A", "coversin A = 1 \u2212 sin A",
             "haversin A = (1 \u2212 cos A) / 2"}),
          L({"## Squares", "sin\u00B2A + cos\u00B2A = 1", "1 + tan\u00B2A = sec\u00B2A", "1 + cot\u00B2A = csc\u00B2A",
             "## Negative angles", "sin(\u2212A) = \u2212sin A", "cos(\u2212A) = cos A", "tan(\u2212A) = \u2212tan A"}),
          L({"## Sums and differences", "sin(A \u00B1 B) = sin A cos B \u00B1 cos A sin B",
             "cos(A \u00B1 B) = cos A cos B \u2213 sin A sin B", "tan(A \u00B1 B) = (tan A \u00B1 tan B)",
             "                 / (1 \u2213 tan A tan B)"})}},
    };
    return pages;
}

// Made when first shown, not before the program starts.
std::span<const NotebookPage> makeConstantPages()
{
    static const NotebookPage pages[] = {
        // Cubical coefficients; a solid's is three times its average linear one.
        // Antimony, beryllium, bismuth, cadmium, chromium, cobalt, germanium,
        // hafnium, indium, iridium, lithium, manganese, niobium, osmium, palladium,
        // rhenium, rhodium, silicon, sodium, tantalum, tin, vanadium, zinc and
        // zirconium are three times the linear coefficients of the element data
        // named in data/README.md; the other figures are common handbook values.
        {"Coeff. of Expansion", "CoeffExIm", "Coefficient of Cubical Expansion, per K, near 20 \u00B0C", nullptr,
         {L({"Aluminium\t69 \u00D7 10\u207B\u2076", "Antimony\t33 \u00D7 10\u207B\u2076",
             "Beryllium\t33.9 \u00D7 10\u207B\u2076", "Bismuth\t40.2 \u00D7 10\u207B\u2076",
             "Brass\t57 \u00D7 10\u207B\u2076", "Cadmium\t92.4 \u00D7 10\u207B\u2076",
             "Chromium\t14.7 \u00D7 10\u207B\u2076", "Cobalt\t39.0 \u00D7 10\u207B\u2076",
             "Concrete\t36 \u00D7 10\u207B\u2076", "Copper\t51 \u00D7 10\u207B\u2076",
             "Diamond\t3 \u00D7 10\u207B\u2076", "Gallium arsenide\t17.4 \u00D7 10\u207B\u2076",
             "Gasoline\t950 \u00D7 10\u207B\u2076", "Germanium\t18 \u00D7 10\u207B\u2076",
             "Glass, borosilicate\t9.9 \u00D7 10\u207B\u2076", "Glass, soda-lime\t25.5 \u00D7 10\u207B\u2076",
             "Glycerine\t505 \u00D7 10\u207B\u2076", "Gold\t42 \u00D7 10\u207B\u2076"}),
          L({"Hafnium\t17.7 \u00D7 10\u207B\u2076", "Indium\t96.3 \u00D7 10\u207B\u2076",
             "Invar\t3.6 \u00D7 10\u207B\u2076", "Iridium\t19.2 \u00D7 10\u207B\u2076",
             "Iron\t35.4 \u00D7 10\u207B\u2076", "Kapton\t60 \u00D7 10\u207B\u2076",
             "Lead\t87 \u00D7 10\u207B\u2076", "Lithium\t138 \u00D7 10\u207B\u2076",
             "Magnesium\t78 \u00D7 10\u207B\u2076", "Manganese\t65.1 \u00D7 10\u207B\u2076",
             "Mercury\t181 \u00D7 10\u207B\u2076", "Molybdenum\t14.4 \u00D7 10\u207B\u2076",
             "Nickel\t39 \u00D7 10\u207B\u2076", "Niobium\t21.9 \u00D7 10\u207B\u2076",
             "Osmium\t15.3 \u00D7 10\u207B\u2076", "Palladium\t35.4 \u00D7 10\u207B\u2076",
             "Platinum\t27 \u00D7 10\u207B\u2076", "Polypropylene\t450 \u00D7 10\u207B\u2076"}),
          L({"PVC\t156 \u00D7 10\u207B\u2076", "Quartz, fused\t1.77 \u00D7 10\u207B\u2076",
             "Rhenium\t18.6 \u00D7 10\u207B\u2076", "Rhodium\t24.6 \u00D7 10\u207B\u2076",
             "Silicon\t7.8 \u00D7 10\u207B\u2076", "Silicon carbide\t8.31 \u00D7 10\u207B\u2076",
             "Silver\t54 \u00D7 10\u207B\u2076", "Sodium\t213 \u00D7 10\u207B\u2076",
             "Steel, carbon\t32.4 \u00D7 10\u207B\u2076", "Tantalum\t18.9 \u00D7 10\u207B\u2076",
             "Tin\t66 \u00D7 10\u207B\u2076", "Titanium\t25.8 \u00D7 10\u207B\u2076",
             "Tungsten\t13.5 \u00D7 10\u207B\u2076", "Vanadium\t25.2 \u00D7 10\u207B\u2076",
             "Water\t207 \u00D7 10\u207B\u2076", "Zinc\t90.6 \u00D7 10\u207B\u2076",
             "Zirconium\t17.1 \u00D7 10\u207B\u2076"})},
         "Solids: three times the linear coefficient."},
        {"Logarithmic", "LogIm", "Logarithmic Constants", nullptr,
         {L({"e = 2.718281828459045", "1/e = 0.367879441171442", "e\u00B2 = 7.389056098930650"}),
          L({"log\u2081\u2080 e = 0.434294481903252", "ln 10 = 2.302585092994046",
             "log\u2081\u2080 log\u2081\u2080 e = \u22120.362215688699463"}),
          {}}},
        {"Miscellaneous", "MiscIm", "Miscellaneous Values", nullptr,
         {L({"1 angstrom = 10\u207B\u00B9\u2070 m", "1 micron = 10\u207B\u2076 m", "1 nautical mile = 1852 m",
             "1 knot = 1852 m/h = 0.514444 m/s", "1 inch = 25.4 mm", "1 mile = 1609.344 m",
             "1 pound = 0.45359237 kg"}),
          L({"Density of dry air, 0 \u00B0C, 1 atm: 1.293 kg/m\u00B3", "Density of mercury, 0 \u00B0C: 13 595.1 kg/m\u00B3",
             "Density of water, 4 \u00B0C: 999.97 kg/m\u00B3", "Gas constant R = 8.314462618 J/(mol\u00B7K)",
             "Standard gravity g = 9.80665 m/s\u00B2", "Standard atmosphere = 101 325 Pa",
             "Molar volume, 0 \u00B0C, 1 atm: 22.413969 L/mol"}),
          L({"Heat of fusion of water: 333.55 J/g", "Heat of vaporization of water,", "   100 \u00B0C: 2256.4 J/g",
             "Earth, equatorial radius: 6378.137 km", "Earth, polar radius: 6356.752 km",
             "Speed of light: 299 792 458 m/s", "Speed of sound, dry air, 0 \u00B0C: 331.3 m/s"})}},
        {"Numerical Constants", "NumConIm", "Numerical Constants", nullptr,
         {L({"\u221A2 = 1.41421356237309504880", "\u221B2 = 1.25992104989487316477", "\u221A3 = 1.73205080756887729353",
             "\u221B3 = 1.44224957030740838232"}),
          L({"log\u2081\u2080 2 = 0.30102999566398119521", "ln 2 = 0.69314718055994530942",
             "log\u2081\u2080 3 = 0.47712125471966243730", "ln 3 = 1.09861228866810969140"}),
          {}}},
        {"Numerical Prefixes", "NumerPrefIm", "Numerical Prefixes", nullptr,
         {L({"Hemi  1/2", "Mono  1", "Sesqui  1 1/2", "Di, Bi  2", "Tri  3", "Tetra  4", "Penta  5", "Hexa  6", "Hepta  7",
             "Octa  8", "Nona, Ennea  9", "Deca  10"}),
          L({"Undeca, Hendeca  11", "Dodeca  12", "Trideca  13", "Tetradeca  14", "Pentadeca  15", "Hexadeca  16",
             "Heptadeca  17", "Octadeca  18", "Nonadeca  19", "Icosa, Eicosa  20", "Henicosa  21", "Docosa  22"}),
          L({"Tricosa  23", "Triaconta  30", "Tetraconta  40", "Pentaconta  50", "Hexaconta  60", "Heptaconta  70",
             "Octaconta  80", "Nonaconta  90", "Hecta  100", "IcosaHecta  120"})}},
        {"Physical", "PhysicalIm", "Physical Constants (CODATA 2018)", nullptr,
         {L({"Anomalous electron moment a\u2091 = 1.15965218128 \u00D7 10\u207B\u00B3",
             "Atomic mass constant m\u1D64 = 1.66053906660 \u00D7 10\u207B\u00B2\u2077 kg",
             "Avogadro constant N\u2090 = 6.02214076 \u00D7 10\u00B2\u00B3 /mol",
             "Bohr magneton \u03BC\u0299 = 9.2740100783 \u00D7 10\u207B\u00B2\u2074 J/T",
             "Bohr radius a\u2080 = 5.29177210903 \u00D7 10\u207B\u00B9\u00B9 m",
             "Boltzmann constant k = 1.380649 \u00D7 10\u207B\u00B2\u00B3 J/K",
             "Compton wavelength \u03BB\u1D04 = 2.42631023867 \u00D7 10\u207B\u00B9\u00B2 m",
             "Elementary charge e = 1.602176634 \u00D7 10\u207B\u00B9\u2079 C",
             "Electron mass m\u2091 = 9.1093837015 \u00D7 10\u207B\u00B3\u00B9 kg",
             "Charge to mass \u2212e/m\u2091 = \u22121.75882001076 \u00D7 10\u00B9\u00B9 C/kg"}),
          L({"Faraday constant F = 96 485.33212 C/mol", "Fine-structure constant \u03B1 = 7.2973525693 \u00D7 10\u207B\u00B3",
             "Inverse fine-structure constant 1/\u03B1 = 137.035999084",
             "Gas constant R = 8.314462618 J/(mol\u00B7K)",
             "Gravitational constant G = 6.67430 \u00D7 10\u207B\u00B9\u00B9 m\u00B3/(kg\u00B7s\u00B2)",
             "Magnetic flux quantum \u03A6\u2080 = 2.067833848 \u00D7 10\u207B\u00B9\u2075 Wb",
             "Neutron mass m\u2099 = 1.67492749804 \u00D7 10\u207B\u00B2\u2077 kg",
             "Nuclear magneton \u03BC\u0274 = 5.0507837461 \u00D7 10\u207B\u00B2\u2077 J/T",
             "Vacuum permeability \u03BC\u2080 = 1.25663706212 \u00D7 10\u207B\u2076 N/A\u00B2",
             "Vacuum permittivity \u03B5\u2080 = 8.8541878128 \u00D7 10\u207B\u00B9\u00B2 F/m",
             "Planck constant h = 6.62607015 \u00D7 10\u207B\u00B3\u2074 J\u00B7s",
             "(continued on the next page)"}),
          {}}},
        {"Physical (cont.)", "PhysContIm", "Physical Constants (CODATA 2018), continued", nullptr,
         {L({"Reduced Planck constant \u0127 = 1.054571817 \u00D7 10\u207B\u00B3\u2074 J\u00B7s",
             "Proton magnetic moment \u03BC\u209A = 1.41060679736 \u00D7 10\u207B\u00B2\u2076 J/T",
             "Proton mass m\u209A = 1.67262192369 \u00D7 10\u207B\u00B2\u2077 kg",
             "Proton-electron mass ratio = 1836.15267343", "Rydberg constant R\u221E = 10 973 731.568160 /m",
             "Speed of light c = 299 792 458 m/s",
             "Stefan-Boltzmann constant \u03C3 = 5.670374419 \u00D7 10\u207B\u2078 W/(m\u00B2\u00B7K\u2074)",
             "Wien displacement constant b = 2.897771955 \u00D7 10\u207B\u00B3 m\u00B7K",
             "Zeeman splitting constant \u03BC\u0299/hc = 46.686447783 /(m\u00B7T)"}),
          L({"## Equivalent energies", "1 eV = 1.602176634 \u00D7 10\u207B\u00B9\u2079 J", "1 eV \u2194 2.417989242 \u00D7 10\u00B9\u2074 Hz",
             "1 eV \u2194 8065.543937 /cm", "1 eV \u2194 11 604.51812 K", "1 u \u2194 931.49410242 MeV",
             "Electron rest energy 0.51099895000 MeV", "Proton rest energy 938.27208816 MeV",
             "Neutron rest energy 939.56542052 MeV"}),
          {}}},
        {"Pi", "PiIm", "Constants of \u03C0", nullptr,
         {L({"\u03C0 = 3.141592653589793", "\u03C0\u00B2 = 9.869604401089359", "1/\u03C0 = 0.318309886183791",
             "log\u2081\u2080 \u03C0 = 0.497149872694134", "ln \u03C0 = 1.144729885849400"}),
          L({"log\u2081\u2080 \u221A(2\u03C0) = 0.399089934179058", "e^\u03C0 = 23.140692632779269",
             "e^\u2212\u03C0 = 0.043213918263772", "e^(\u03C0/2) = 4.810477380965352",
             "e^(\u2212\u03C0/2) = 0.207879576350762"}),
          {}}},
    };
    return pages;
}

} // namespace

std::span<const NotebookPage> geometryPages()
{
    return makeGeometryPages();
}

std::span<const NotebookPage> constantPages()
{
    return makeConstantPages();
}

} // namespace velmar::geometry
