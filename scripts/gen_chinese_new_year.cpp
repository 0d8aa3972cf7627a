// Prints the dates of the Chinese New Year (first day of the first month of the
// Chinese calendar) for the Gregorian years 1900 to 2100, as the C++ rows of
// calculators/household/chinese_new_year.cpp, from ICU's Chinese calendar.
//
//   g++ -O2 scripts/gen_chinese_new_year.cpp -o /tmp/gen_cny $(pkg-config --libs icu-i18n)
//   /tmp/gen_cny
//
// Needs Debian's libicu-dev. Not part of the build: its output is committed.

#include <unicode/ucal.h>

#include <cstdio>

int main()
{
    UErrorCode status = U_ZERO_ERROR;
    const UChar utc[] = {'U', 'T', 'C', 0};
    UCalendar *gregorian = ucal_open(utc, 3, "en_US@calendar=gregorian", UCAL_GREGORIAN, &status);
    UCalendar *chinese = ucal_open(utc, 3, "zh_CN@calendar=chinese", UCAL_DEFAULT, &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU: %s\n", u_errorName(status));
        return 1;
    }
    for (int year = 1900; year <= 2100; ++year) {
        int found = 0;
        // The new year falls between January 21 and February 20.
        for (int day = 0; day < 45 && !found; ++day) {
            ucal_clear(gregorian);
            ucal_setDateTime(gregorian, year, UCAL_JANUARY, 15, 12, 0, 0, &status);
            ucal_add(gregorian, UCAL_DATE, day, &status);
            const UDate when = ucal_getMillis(gregorian, &status);
            ucal_setMillis(chinese, when, &status);
            if (ucal_get(chinese, UCAL_MONTH, &status) == 0 && ucal_get(chinese, UCAL_DATE, &status) == 1
                && ucal_get(chinese, UCAL_IS_LEAP_MONTH, &status) == 0) {
                found = 1;
                std::printf("    {%d, %d, %d},\n", year, ucal_get(gregorian, UCAL_MONTH, &status) + 1,
                            ucal_get(gregorian, UCAL_DATE, &status));
            }
        }
        if (U_FAILURE(status) || !found) {
            std::fprintf(stderr, "no new year found in %d\n", year);
            return 1;
        }
    }
    ucal_close(chinese);
    ucal_close(gregorian);
    return 0;
}
