#include "core/settings.h"

#include "core/global.h"
#include "core/window_geometry.h"

#include "platform/file_utils.h"
#include "platform/ini_file.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace velmar {

namespace {

const QString Colors = QStringLiteral("Colors");

// The range column of a setting's row.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};
constexpr Range AnyValue{};

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

void readSetting(const IniFile &ini, const CentralSetting &s)
{
    std::visit(Overloaded{[&](bool *v) { *v = ini.readBool(s.section, s.key, std::get<bool>(s.defaultValue)); },
                          [&](int *v) {
                              *v = std::clamp(ini.readInteger(s.section, s.key, std::get<int>(s.defaultValue)),
                                              s.lowest, s.highest);
                          },
                          [&](QString *v) { *v = ini.readString(s.section, s.key, std::get<QString>(s.defaultValue)); }},
               s.variable);
}

void writeSetting(IniFile &ini, const CentralSetting &s)
{
    std::visit(Overloaded{[&](bool *v) { ini.writeBool(s.section, s.key, *v); },
                          [&](int *v) { ini.writeInteger(s.section, s.key, *v); },
                          [&](QString *v) { ini.writeString(s.section, s.key, *v); }},
               s.variable);
}

const void *address(const CentralSetting &s)
{
    return std::visit([](auto *v) -> const void * { return v; }, s.variable);
}

// The setting whose variable is `variable`.
const CentralSetting &settingOf(const void *variable)
{
    for (const CentralSetting &s : centralSettings())
        if (address(s) == variable)
            return s;
    qFatal("not a central setting");
}

bool isCustomColour(const CentralSetting &s)
{
    return std::holds_alternative<QString *>(s.variable) && s.section == Colors;
}

bool isColour(const CentralSetting &s)
{
    return std::holds_alternative<int *>(s.variable) && s.section == Colors;
}

void writeColors(IniFile &ini)
{
    for (const CentralSetting &c : centralSettings()) {
        if (!isColour(c))
            continue;
        writeSetting(ini, c);
        // The custom colours stand between ListColor and CalculatorBack.
        if (c.key == QLatin1String("ListColor")) {
            for (const CentralSetting &custom : centralSettings())
                if (isCustomColour(custom))
                    writeSetting(ini, custom);
        }
    }
}

} // namespace

const std::vector<CentralSetting> &centralSettings()
{
    static const std::vector<CentralSetting> table = [] {
        std::vector<CentralSetting> t;
#define VELMAR_SETTING_ROW(type, variable, section, key, defaultValue, use, range)                                  \
    t.push_back({#variable, QStringLiteral(section), QStringLiteral(key), &variable, type(defaultValue),          \
                 SettingUse::use, (range).lowest, (range).highest});
#define VELMAR_COLOUR_ROW(variable, defaultValue)                                                                  \
    t.push_back({#variable, Colors, QStringLiteral(#variable), &variable, int(defaultValue), SettingUse::Central});
#define VELMAR_CUSTOM_COLOUR_ROWS(variable)                                                                        \
    for (int i = 0; i < int(variable.size()); ++i)                                                                 \
        t.push_back({#variable, Colors, QString(QChar(u'A' + i)),                                                  \
                     &variable[size_t(i)], QStringLiteral("Color%1=FFFFFF").arg(QChar(u'A' + i)),                   \
                     SettingUse::Central});
        VELMAR_CENTRAL_SETTINGS(VELMAR_SETTING_ROW, VELMAR_COLOUR_ROW, VELMAR_CUSTOM_COLOUR_ROWS)
#undef VELMAR_SETTING_ROW
#undef VELMAR_COLOUR_ROW
#undef VELMAR_CUSTOM_COLOUR_ROWS
        return t;
    }();
    return table;
}

void readStartSettings()
{
    // What writes cut off midway (the program killed, the machine off) left
    // beside the user's files goes first: only the program's own temporary files.
    QStringList folders;
    for (const QString &folder : {withTrailingSlash(QFileInfo(IniFileName).absolutePath()), dataFolder(),
                                  withTrailingSlash(ProgramDir)}) {
        if (!folder.isEmpty() && folder != QLatin1String("/") && !folders.contains(folder)) {
            folders.append(folder);
            removeInterruptedWrites(folder);
        }
    }
    const IniFile ini(IniFileName);
    for (const CentralSetting &s : centralSettings())
        if (s.use == SettingUse::AtStart)
            readSetting(ini, s);
}

void readRemainingSettings()
{
    const IniFile ini(IniFileName);
    for (const CentralSetting &s : centralSettings())
        if (s.use != SettingUse::AtStart)
            readSetting(ini, s);
}

void writeCentralSettings()
{
    IniFile::ChangeSet changes;
    IniFile ini(IniFileName);
    for (const CentralSetting &s : centralSettings())
        if (s.use != SettingUse::ReadOnly)
            writeSetting(ini, s);
    changes.commit();
}

void writeClosingSettings()
{
    const WindowGeometry &g = windowGeometry(QStringLiteral("ClassListMain"));
    IniFile::ChangeSet changes;
    IniFile ini(IniFileName);
    ini.writeInteger("Location", "ClassListMainTop", g.top);
    ini.writeInteger("Location", "ClassListMainLeft", g.left);
    ini.writeInteger("Location", "ClassListMainHeight", g.height);
    ini.writeInteger("Location", "ClassListMainWidth", g.width);
    ini.writeBool("Location", "ClassListmainMax", g.max);
    // The settings the menus change, in the order the main window writes them.
    const void *const closing[] = {&SpeedButtonsState, &CenterAll,          &HintOn,     &NumLock,
                                   &AnimateIcon,       &WhichAnimation,     &RemoveIcon, &SplashStat,
                                   &PersistentCalculator, &HideUnusedForms, &DecimalPlaces, &ThousandsSeparator,
                                   &ShowDT,            &HotButtons,         &DeleteTxt,  &MinimizeOnStart};
    for (const void *variable : closing)
        writeSetting(ini, settingOf(variable));
    changes.commit();
}

void saveColors()
{
    IniFile::ChangeSet changes;
    IniFile ini(IniFileName);
    writeColors(ini);
    changes.commit();
}

} // namespace velmar
