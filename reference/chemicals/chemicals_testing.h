#pragma once
// Test support of the chemical windows (tests only): the windows draw in the font
// "Chemical", which the program adds at start; the window tests add the shipped
// font file once, and start from the colour settings' defaults, so their pictures
// show the windows as the program does.

#include "core/global.h"

#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

namespace velmar::chemicals::testing {

class ChemicalFontEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static const int id = QFontDatabase::addApplicationFont(QStringLiteral(VELMAR_DATA_DIR "/CHEMICAL.ttf"));
        ASSERT_GE(id, 0) << "the font file data/CHEMICAL.ttf";
        for (const ColorSetting &setting : colorSettings())
            *setting.variable = setting.defaultValue;
    }
};

inline ::testing::Environment *const chemicalFontEnvironment =
    ::testing::AddGlobalTestEnvironment(new ChemicalFontEnvironment);

} // namespace velmar::chemicals::testing
