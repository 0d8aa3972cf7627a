// The registration functions of the subsystem libraries, called once at start.
// core/shell/CMakeLists.txt links every subsystem library that the build has and
// defines VELMAR_HAS_<LIBRARY> for it; each library offers
// <library>_registration.h with register<Library>Windows().
#include "startup.h"

#if defined(VELMAR_HAS_CONVERSION) && __has_include("conversion_registration.h")
#include "conversion_registration.h"
#define VELMAR_REGISTER_CONVERSION registerConversionWindows();
#else
#define VELMAR_REGISTER_CONVERSION
#endif
#if defined(VELMAR_HAS_CALCULATOR) && __has_include("calculator_registration.h")
#include "calculator_registration.h"
#define VELMAR_REGISTER_CALCULATOR registerCalculatorWindows();
#else
#define VELMAR_REGISTER_CALCULATOR
#endif
#if defined(VELMAR_HAS_REFERENCE) && __has_include("reference_registration.h")
#include "reference_registration.h"
#define VELMAR_REGISTER_REFERENCE registerReferenceWindows();
#else
#define VELMAR_REGISTER_REFERENCE
#endif
#if defined(VELMAR_HAS_CONSTRUCTION) && __has_include("construction_registration.h")
#include "construction_registration.h"
#define VELMAR_REGISTER_CONSTRUCTION registerConstructionWindows();
#else
#define VELMAR_REGISTER_CONSTRUCTION
#endif
#if defined(VELMAR_HAS_ENGINEERING) && __has_include("engineering_registration.h")
#include "engineering_registration.h"
#define VELMAR_REGISTER_ENGINEERING registerEngineeringWindows();
#else
#define VELMAR_REGISTER_ENGINEERING
#endif
#if defined(VELMAR_HAS_SCIENCE) && __has_include("science_registration.h")
#include "science_registration.h"
#define VELMAR_REGISTER_SCIENCE registerScienceWindows();
#else
#define VELMAR_REGISTER_SCIENCE
#endif
#if defined(VELMAR_HAS_EARTH) && __has_include("earth_registration.h")
#include "earth_registration.h"
#define VELMAR_REGISTER_EARTH registerEarthWindows();
#else
#define VELMAR_REGISTER_EARTH
#endif
#if defined(VELMAR_HAS_HOUSEHOLD) && __has_include("household_registration.h")
#include "household_registration.h"
#define VELMAR_REGISTER_HOUSEHOLD registerHouseholdWindows();
#else
#define VELMAR_REGISTER_HOUSEHOLD
#endif
#if defined(VELMAR_HAS_TOOLS) && __has_include("tools_registration.h")
#include "tools_registration.h"
#define VELMAR_REGISTER_TOOLS registerToolsWindows();
#else
#define VELMAR_REGISTER_TOOLS
#endif
#if defined(VELMAR_HAS_SYSINFO) && __has_include("sysinfo_registration.h")
#include "sysinfo_registration.h"
#define VELMAR_REGISTER_SYSINFO registerSysinfoWindows();
#else
#define VELMAR_REGISTER_SYSINFO
#endif

namespace velmar {

void registerAllWindows()
{
    VELMAR_REGISTER_CONVERSION
    VELMAR_REGISTER_CALCULATOR
    VELMAR_REGISTER_REFERENCE
    VELMAR_REGISTER_CONSTRUCTION
    VELMAR_REGISTER_ENGINEERING
    VELMAR_REGISTER_SCIENCE
    VELMAR_REGISTER_EARTH
    VELMAR_REGISTER_HOUSEHOLD
    VELMAR_REGISTER_TOOLS
    VELMAR_REGISTER_SYSINFO
}

} // namespace velmar
