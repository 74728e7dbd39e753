// The substitution variables: names replaced by values and values recognised
// as names, the generated values, the time phrases and the drone's status.
#include <gmock/gmock.h>

#include <set>

#include "behaviour/time_words.h"
#include "conversation/variables.h"
#include "fresh_state.h"
#include "host/random.h"

namespace kelvo::test {
namespace {

// Each test begins with fresh state, a fixed random seed, a filled variable table and the drone's
// starting values. The seed is set before the table is filled, so that a value drawn at random
// there repeats from run to run.
class Variables : public ::testing::Test {
protected:
    void SetUp() override {
        StartFresh();
        win::SeedRandom(11);
        SetupSubstituteVars();
        InitDroneStatus();
    }
};

TEST_F(Variables, TheTableStartsWithItsNamesAndValues) {
    EXPECT_EQ(Variable[1].VarName, "_NAME");
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Visitor");
    EXPECT_EQ(Variable[35].VarName, "_YOURAGE");
    EXPECT_EQ(Variable[35].ReplaceText, "20");
    EXPECT_FALSE(Variable[5].ReplaceText.empty()) << "a colour is chosen";
    // The lookup ignores letter case, while replacing in a text does not: "_name" stays as it is
    // there. Entries count from 1, which leaves 0 free to mean "not found".
    EXPECT_EQ(FindVariable("_yourname"), VAR_YOURNAME);
    EXPECT_EQ(FindVariable("_NOSUCH"), 0);
}

TEST_F(Variables, NamesAreWholeTokensWithLetterCase) {
    struct {
        const char* text;
        const char* shown;
    } const cases[] = {
        {"Hi _YOURNAME's friend", "Hi Visitor's friend"},  // the apostrophe ends the name
        {"_NAMES", "_NAMES"},
        {"_NAME.", "Kelvo."},
        {"_name", "_name"},
        {"_NAME_LASTNAME", "_NAME_LASTNAME"},
        {"in _TOWN2", "in Cinder Flats2"},  // a digit ends the name
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SubstituteVariables(c.text), c.shown) << c.text;
    // Results are cut at 255 characters. The x's and the blank take 251, so only four characters
    // of what follows still fit.
    EXPECT_EQ(SubstituteVariables(std::string(250, 'x') + " _GRAMPADOING").size(), 255u);
}

// An activity's text may name a variable ("playing with _PETNAME"); copied
// into "_DOING" it is still shown with the value. Values naming each other
// stop after two levels instead of recursing.
TEST_F(Variables, ValuesThatNameVariablesAreReplacedToo) {
    Variable[VAR_DOING].ReplaceText = "playing with _PETNAME";
    EXPECT_EQ(SubstituteVariables("I'm _DOING"), "I'm playing with Pibbs");
    Variable[VAR_TOWN].ReplaceText = "near _JOB";
    Variable[14].ReplaceText = "by _TOWN";  // "_JOB"
    // The text goes from "_TOWN" to "near _JOB", then "near by _TOWN", then "near by near _JOB".
    // The last name stays because both further levels are used up.
    EXPECT_EQ(SubstituteVariables("_TOWN"), "near by near _JOB");
}

TEST_F(Variables, GeneratedValuesAreNewAtEveryUse) {
    std::set<std::string> numbers;
    for (int i = 0; i < 10; ++i) numbers.insert(SubstituteVariables("_RNDNR"));
    // A value kept from the first use would leave a single number in the set.
    EXPECT_GT(numbers.size(), 1u);
    for (const std::string& n : numbers) {
        EXPECT_GE(std::stoi(n), 1);
        EXPECT_LE(std::stoi(n), 100);
    }
    const std::string name = SubstituteVariables("_RNDNAME");
    EXPECT_THAT(name, ::testing::MatchesRegex("[A-Z]+"));
    EXPECT_EQ(SubstituteVariables("_DRONESTATUS"), "QT7 Drone: V1.30  Condition: Alpha  Energy: 80%  Memory: 22% Full");
}

// The reverse of SubstituteVariables: lower-case input is turned into names even where the table
// spells the value with capitals, as in "Cinder Flats".
TEST_F(Variables, TypedValuesAreRecognisedAsNames) {
    struct {
        const char* typed;
        const char* seen;
    } const cases[] = {
        {"i live in cinder flats", "i live in _TOWN"},
        {"hello visitor", "hello _YOURNAME"},
        {"visitors", "visitors"},  // one-word values only as whole words
        {"my pet pibbs is a skiv", "my pet _PETNAME is a _PETSPECIES"},
        {"what is my name", "what is my name"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecogniseVariables(c.typed), c.seen) << c.typed;
    // An empty value would fit at every position of a text, so it has to be skipped.
    SetReplaceText(VAR_TOWN, "");
    EXPECT_EQ(RecogniseVariables("i live in"), "i live in") << "empty values are never recognised";
}

TEST_F(Variables, TimePhrases) {
    struct {
        int hour, minute;
        const char* words;
    } const cases[] = {
        {0, 5, "five past twelve"}, {12, 40, "forty minutes past twelve"},
        {14, 47, "two forty five"}, {23, 59, "eleven fifty five"},
        {6, 30, "half past six"},   {13, 0, "one o'clock"},
    };
    // Minutes go down to a multiple of five, so 14:47 is read as 14:45 and 23:59 stays within its
    // hour. Hour 0 gives twelve and 13 gives one.
    for (const auto& c : cases) {
        std::tm tm{};
        tm.tm_hour = c.hour;
        tm.tm_min = c.minute;
        EXPECT_EQ(TimeInWords(tm), c.words) << c.hour << ":" << c.minute;
    }
    std::tm tm{};
    // The ending is not taken from the last digit alone: 3 gets "rd" but 13 gets "th".
    for (const auto& [day, phrase] : std::vector<std::pair<int, std::string>>{{31, "31st of May, 2000"},
                                                                              {22, "22nd of May, 2000"},
                                                                              {13, "13th of May, 2000"},
                                                                              {3, "3rd of May, 2000"}}) {
        tm.tm_mday = day;
        EXPECT_EQ(DatePhrase(tm, "May", "2000"), phrase);
    }
}

TEST_F(Variables, TheDroneDriftsWithinItsBounds) {
    for (int i = 0; i < 2000; ++i) {
        DriftDroneStatus();
        EXPECT_GE(DroneStatus.Energy, 5);
        EXPECT_GE(DroneStatus.Memory, 10);
        EXPECT_LE(DroneStatus.Memory, 100);
        EXPECT_GE(DroneStatus.Condition, 0);
        EXPECT_LE(DroneStatus.Condition, 4);
    }
    // Energy starts at 80; 2000 steps are enough to bring it to its floor, where it stays.
    EXPECT_EQ(DroneStatus.Energy, 5);
    ConversationVariables service;
    service.ServiceDrone();
    EXPECT_EQ(DroneStatus.Energy, 100);
    EXPECT_EQ(DroneStatus.Condition, 0);
    // Stored values have the same limit as substituted texts: 45 of these 300 characters are
    // dropped.
    service.SetVariableText(VAR_YOURNAME, std::string(300, 'z'));
    EXPECT_EQ(service.VariableText(VAR_YOURNAME).size(), 255u);
}

}  // namespace
}  // namespace kelvo::test
