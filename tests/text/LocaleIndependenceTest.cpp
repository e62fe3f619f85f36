// The text module answers the same whatever locale the process runs in: Qt sets LC_ALL from the
// environment, where the C library's tolower, isspace and strtod would change their answers.

#include "NumberCases.h"
#include "text/CaseFold.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace vitrino {
namespace {

// Every answer of the case functions for every byte and pair of bytes, as one text.
std::string CaseAnswers() {
    std::string answers;
    for (int a = 0; a < 256; ++a) {
        const std::string byte(1, static_cast<char>(a));
        answers += FoldCase(byte[0]);
        answers += UpperCase(byte);
        for (int b = 0; b < 256; ++b)
            answers += EqualsIgnoringCase(byte, std::string(1, static_cast<char>(b))) ? '1' : '0';
    }
    return answers;
}

// Switches the process to a German (else any other) locale for one test and back afterwards.
class UnderTheUsersLocale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"de_DE.ISO-8859-1", "de_DE.iso88591", "de_DE.UTF-8", "de_DE.utf8", "C.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_locale = name;
                return;
            }
        }
        GTEST_SKIP() << "no locale besides C is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    std::string m_locale;
};

TEST_F(UnderTheUsersLocale, CaseAnswersAreThoseOfTheCLocale) {
    const std::string inLocale = CaseAnswers();
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(inLocale == CaseAnswers()) << "locale " << m_locale;
}

TEST_F(UnderTheUsersLocale, NumbersReadAsInTheTable) {
    for (const test::NumberCase& c : test::kNumberCases) {
        EXPECT_EQ(LeadingIntClamped(c.text), c.clamped) << '"' << c.text << "\" in " << m_locale;
        EXPECT_EQ(LeadingIntOrZero(c.text), c.orZero) << '"' << c.text << "\" in " << m_locale;
        EXPECT_DOUBLE_EQ(LeadingDoubleOrZero(c.text), c.floating) << '"' << c.text << "\" in " << m_locale;
    }
    EXPECT_EQ(FormatTwoDecimals(12.5), "12.50") << m_locale;
}

} // namespace
} // namespace vitrino
