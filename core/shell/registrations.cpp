// The registration functions of the libraries, called once at start.
// core/shell/CMakeLists.txt defines VELMAR_HAS_<LIBRARY> for every subsystem
// library of the build that offers <library>_registration.h.
#include "startup.h"

#include "about_boxes.h"
#include "misc_select_registration.h"

#ifdef VELMAR_HAS_CONVERSION
#include "conversion_registration.h"
#endif
#ifdef VELMAR_HAS_CALCULATOR
#include "calculator_registration.h"
#endif
#ifdef VELMAR_HAS_REFERENCE
#include "reference_registration.h"
#endif
#ifdef VELMAR_HAS_CONSTRUCTION
#include "construction_registration.h"
#endif
#ifdef VELMAR_HAS_ENGINEERING
#include "engineering_registration.h"
#endif
#ifdef VELMAR_HAS_SCIENCE
#include "science_registration.h"
#endif
#ifdef VELMAR_HAS_EARTH
#include "earth_registration.h"
#endif
#ifdef VELMAR_HAS_HOUSEHOLD
#include "household_registration.h"
#endif
#ifdef VELMAR_HAS_TOOLS
#include "tools_registration.h"
#endif
#ifdef VELMAR_HAS_SYSINFO
#include "sysinfo_registration.h"
#endif

namespace velmar {

void registerAllWindows()
{
    registerAboutAndDecimalWindows();
#ifdef VELMAR_HAS_CONVERSION
    registerConversionWindows();
#endif
    // The two menu windows, Find and Go to.
    registerMenuWindows();
#ifdef VELMAR_HAS_CALCULATOR
    registerCalculatorWindows();
#endif
#ifdef VELMAR_HAS_REFERENCE
    registerReferenceWindows();
#endif
#ifdef VELMAR_HAS_CONSTRUCTION
    registerConstructionWindows();
#endif
#ifdef VELMAR_HAS_ENGINEERING
    registerEngineeringWindows();
#endif
#ifdef VELMAR_HAS_SCIENCE
    registerScienceWindows();
#endif
#ifdef VELMAR_HAS_EARTH
    registerEarthWindows();
#endif
#ifdef VELMAR_HAS_HOUSEHOLD
    registerHouseholdWindows();
#endif
#ifdef VELMAR_HAS_TOOLS
    registerToolsWindows();
#endif
#ifdef VELMAR_HAS_SYSINFO
    registerSysinfoWindows();
#endif
}

} // namespace velmar
