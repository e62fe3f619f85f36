/*
 * Feeds package texts from memory to the reader and compares the table it fills with the expected
 * entries. A parameterised suite covers single rules of the line format, with Read() turning the
 * table slots into plain comparable values. Two further tests cover a line beyond the length limit
 * and random input, where only general rules about names and pictures can be checked.
 */
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "model/PictureName.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The fields of an entry that a package line can set.
struct Entry {
    std::int32_t nummer = 0;
    std::int32_t typ = 0;
    std::string name;
    std::int32_t parent = 0;
    std::string picture;
    std::string text;
    std::string zubehoer;
    std::int32_t wert = 0;
    std::int32_t jahr = 0;
    std::int32_t anzahl = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
        return out << "{" << e.nummer << ", typ " << e.typ << ", '" << e.name << "', parent " << e.parent
                   << ", '" << e.picture << "', '" << e.text << "', '" << e.zubehoer << "', wert " << e.wert
                   << ", jahr " << e.jahr << ", anzahl " << e.anzahl << "}";
    }
};

// Parameters follow the order of a category line, where the note comes before the picture; series
// and item lines have the picture first. The kind is 0.
Entry Kategorie(std::int32_t nummer, std::string name, std::string text = {}, std::string picture = {}) {
    return {nummer, 0, std::move(name), 0, std::move(picture), std::move(text), {}, 0, 0, 0};
}

// The kind is fixed at 1, and Wert stays 0 because a series line has no such field.
Entry Serie(std::int32_t nummer, std::int32_t jahr, std::int32_t anzahl, std::string name,
            std::int32_t parent = 0, std::string picture = {}, std::string text = {}) {
    return {nummer, 1, std::move(name), parent, std::move(picture), std::move(text), {}, 0, jahr, anzahl};
}

// The kind comes from the line itself here; year and count have no place in an item line and stay
// 0.
Entry Figur(std::int32_t nummer, std::int32_t typ, std::string name, std::int32_t parent = 0,
            std::int32_t wert = 0, std::string picture = {}, std::string zubehoer = {},
            std::string text = {}) {
    return {
        nummer, typ, std::move(name), parent, std::move(picture), std::move(text), std::move(zubehoer), wert,
        0,      0};
}

struct ReaderCase {
    // Becomes the test name, so it must be unique and hold only letters, digits and underscores.
    const char* label;
    // A std::string rather than a C string, so that a case can contain NUL bytes.
    std::string input;
    std::vector<Entry> expected;
};

// Keeps test listings and failures to the label; some inputs are huge or hold unprintable bytes.
std::ostream& operator<<(std::ostream& out, const ReaderCase& c) {
    return out << c.label;
}

// Besides collecting the entries it checks for every case that they are marked as new and have no
// Extern. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<Entry> Read(const std::string& input) {
    PaketTabelle table;
    std::stringbuf in(input);
    EXPECT_TRUE(vitrino::PaketReader(table).Read(in));
    std::vector<Entry> entries;
    PaketObject e;
    for (int slot = 0; slot < table.GetCount(); ++slot) {
        EXPECT_TRUE(table.ReadAt(e, slot));
        EXPECT_EQ(e.Neu, 1);
        EXPECT_EQ(e.Extern, 0);
        entries.push_back({e.Nummer, e.Typ, e.GetName(), e.ParentNummer, e.GetPicture(), e.GetText(),
                           e.GetZubehoer(), e.Wert, e.Jahr, e.Anzahl});
    }
    return entries;
}

class PaketReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(PaketReaderTest, ReadsWhatTheLinesHold) {
    EXPECT_EQ(Read(GetParam().input), GetParam().expected);
}

// Far longer than the name field, yet within the line limit: the case using it still expects the
// note and picture that follow the name.
const std::string kLongName(100'000, 'x');

// Numbers use their leading digits, so "12abc" gives 12 and "x2" gives 0, and are clamped at 32
// bits. A header must start its line: "  [Kategorie]" changes nothing, so 100,A is dropped and
// 200,0,0,S stays a series. "//" cuts a line even inside a web address. A comma cannot be escaped:
// "eins,zwei" moves "zwei" into the picture field. Texts lose what exceeds their field minus the
// closing NUL, such as 50 characters to 39. An entry without a name is dropped, whereas a refused
// picture name only leaves the picture empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, PaketReaderTest,
    ::testing::Values(
        ReaderCase{"every_section",
                   "// comment\r\n\r\n[Kategorie]\r\n100,Figuren,Notiz,kt.jpg\r\n\r\n[Serien]\r\n"
                   "200,1990,3,Hippos,100,hh.jpg,Text\r\n\r\n[Figuren]\r\n201,2,Bademeister,200,150,h1.jpg,"
                   "Handtuch,Gut\r\n",
                   {Kategorie(100, "Figuren", "Notiz", "kt.jpg"),
                    Serie(200, 1990, 3, "Hippos", 100, "hh.jpg", "Text"),
                    Figur(201, 2, "Bademeister", 200, 150, "h1.jpg", "Handtuch", "Gut")}},
        ReaderCase{"line_feeds_alone",
                   "[Kategorie]\n100,A,,\n101,B,,\n",
                   {Kategorie(100, "A"), Kategorie(101, "B")}},
        ReaderCase{"last_line_without_break", "[Kategorie]\r\n100,A,,", {Kategorie(100, "A")}},
        ReaderCase{"empty_file", "", {}},
        ReaderCase{"no_name", "[Kategorie]\r\n100,,Notiz,kt.jpg\r\n[Figuren]\r\n201,2\r\n", {}},
        ReaderCase{"short_series_line", "[Serien]\r\n200,1990,3,Hippos\r\n", {Serie(200, 1990, 3, "Hippos")}},
        ReaderCase{"letters_in_number_fields",
                   "[Figuren]\r\nabc,x2,Hippo,zz,12abc,,,\r\n",
                   {Figur(0, 0, "Hippo", 0, 12)}},
        ReaderCase{"leading_zeros_are_decimal", "[Kategorie]\r\n0099,A,,\r\n", {Kategorie(99, "A")}},
        ReaderCase{"number_beyond_32_bits",
                   "[Figuren]\r\n99999999999,2,A,-99999999999,0\r\n",
                   {Figur(INT_MAX, 2, "A", INT_MIN)}},
        ReaderCase{"header_with_leading_blanks",
                   "  [Kategorie]\r\n100,A,,\r\n[Serien]\r\n  [Kategorie]\r\n200,0,0,S\r\n",
                   {Serie(200, 0, 0, "S")}},
        ReaderCase{"header_in_any_case", "[kATEGORIE]\r\n100,A,,\r\n", {Kategorie(100, "A")}},
        ReaderCase{"unknown_section_keeps_the_current_one",
                   "[Kategorie]\r\n[Extra]\r\n100,A,,\r\n",
                   {Kategorie(100, "A")}},
        ReaderCase{"lines_before_the_first_header", "100,A,,\r\n[Kategorie]\r\n", {}},
        ReaderCase{"line_of_100000_characters",
                   "[Kategorie]\r\n100," + kLongName + ",Notiz,kt.jpg\r\n",
                   {Kategorie(100, std::string(39, 'x'), "Notiz", "kt.jpg")}},
        ReaderCase{"nul_byte_ends_the_text",
                   "[Kategorie]\r\n100,Hi\0ppo,No\0tiz,kt.jpg\r\n"s,
                   {Kategorie(100, "Hi", "No", "kt.jpg")}},
        ReaderCase{"nul_byte_as_the_name", "[Kategorie]\r\n100,\0,,\r\n"s, {}},
        ReaderCase{"bytes_windows_1252_leaves_undefined",
                   "[Kategorie]\r\n100,\x81\x8D\x8F\x90\x9D,\xFF,\r\n",
                   {Kategorie(100, "\x81\x8D\x8F\x90\x9D", "\xFF")}},
        ReaderCase{"comment_cuts_the_line",
                   "[Kategorie]\r\n100,A,siehe http://x.de,kt.jpg\r\n",
                   {Kategorie(100, "A", "siehe http:")}},
        ReaderCase{"comma_in_a_note",
                   "[Kategorie]\r\n100,A,eins,zwei,kt.jpg\r\n",
                   {Kategorie(100, "A", "eins", "zwei")}},
        ReaderCase{"tabs_trimmed_blanks_kept", "[Kategorie]\r\n\t100,A ,,\t\r\n", {Kategorie(100, "A ")}},
        ReaderCase{"item_line_of_kind_one_is_a_series",
                   "[Figuren]\r\n300,1,S,100,0,s.jpg,,\r\n",
                   {Serie(300, 0, 0, "S", 100, "s.jpg")}},
        ReaderCase{"texts_cut_to_their_fields",
                   "[Figuren]\r\n1,2," + std::string(50, 'n') + ",0,0," + std::string(40, 'p') + "," +
                       std::string(70, 'z') + "," + std::string(120, 't') + "\r\n",
                   {Figur(1, 2, std::string(39, 'n'), 0, 0, std::string(31, 'p'), std::string(59, 'z'),
                          std::string(99, 't'))}},
        ReaderCase{
            "picture_names_that_leave_the_folder",
            "[Kategorie]\r\n1,A,,../../etc/passwd\r\n2,B,,/tmp/x.jpg\r\n3,C,,sub\\x.jpg\r\n4,D,,C:x.jpg\r\n"
            "5,E,,..\r\n6,F,,\x1b.jpg\r\n",
            {Kategorie(1, "A"), Kategorie(2, "B"), Kategorie(3, "C"), Kategorie(4, "D"), Kategorie(5, "E"),
             Kategorie(6, "F")}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.label); });

// The first line exceeds the limit by the seven bytes of "100,A,,". Its surplus must be dropped up
// to the line break; read as a line of its own, it could disturb what follows.
TEST(PaketReaderLimits, BytesOfALineBeyondTheLimitAreSkipped) {
    const std::string line =
        "100,A,," + std::string(vitrino::PaketReader::kMaxLineBytes, 'n') + "\r\n101,B,,\r\n";
    const std::vector<Entry> entries = Read("[Kategorie]\r\n" + line);
    // The overlong line still yields its entry; only what lies beyond the limit is lost.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1], Kategorie(101, "B"));
}

// Random bytes heavy in the characters the format gives meaning to: whatever they hold, every entry
// read has a name and a picture name that stays inside the picture folder.
TEST(PaketReaderLimits, RandomInputKeepsTheTableSound) {
    // Repeated commas and line breaks raise their share, so that more lines get as far as a name.
    // The NUL is appended separately because a literal passed to the constructor would end at it.
    const std::string alphabet = std::string("[]/,,,\r\n\n\t 0123456789-+aZ.:\\\x81\xFC\xFF") + '\0';
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 400);
    const std::string headers[] = {"[Kategorie]\n", "[Serien]\n", "[Figuren]\n"};
    int entries = 0;
    for (int round = 0; round < 500; ++round) {
        // Each input starts inside a section, the three taking turns, because lines before the
        // first header are ignored and would test little.
        std::string input = headers[round % 3];
        for (int i = length(random); i > 0; --i)
            input += alphabet[pick(random)];
        PaketTabelle table;
        std::stringbuf in(input);
        ASSERT_TRUE(vitrino::PaketReader(table).Read(in));
        PaketObject e;
        entries += table.GetCount();
        for (int slot = 0; slot < table.GetCount(); ++slot) {
            ASSERT_TRUE(table.ReadAt(e, slot));
            EXPECT_FALSE(e.GetName().empty());
            // Entries without a picture pass through this check as well.
            EXPECT_TRUE(vitrino::IsPlainFileName(e.GetPicture())) << e.GetPicture();
        }
    }
    // Guards against a run that proves nothing: the loop over the slots checks nothing when a
    // table is empty. The bound asks for more than one entry per round on average.
    EXPECT_GT(entries, 500) << "the input should make entries, not only be dropped";
}

} // namespace
