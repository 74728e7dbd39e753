/*
 * Puts together a daily newspaper from fixed tables, with no chance or clock involved, so an issue
 * number gives the same text every time. GazetteIssue turns the number into an index from zero,
 * takes entries from the tables with Pick and appends their lines to one string through Add and
 * AddLines, mixed with lines starting with a dot for colours and page breaks. The tables differ in
 * length and so wrap round on different days, which is what varies the mix. GazetteFiles lists the
 * file names in the order of the issues.
 */
#include "gazette.h"

namespace kelvo::content {

namespace {

using Lines = std::vector<std::string>;

// A story: its headline and its lines (at most 31 characters each, so that
// they fit the page picture).
struct Story {
    // Written as a line of its own in a colour of its own, so it is kept apart from the body.
    std::string headline;
    // An entry becomes one line of the page as it stands. Nothing here wraps text, so sentences
    // are broken by hand and a new line has to keep to the limit.
    Lines lines;
};

// The front page, one a day for 17 days.
const std::vector<Story>& LeadStories() {
    // Built on the first call and kept until the program ends, so references into the table stay
    // good; the other tables work the same way. All the stories have six lines, which keeps the
    // front page the same length every day. Names such as _TOWN and _PLANET go into the book text
    // unchanged.
    static const std::vector<Story> stories = {
        {"Ferry Late, Nobody Surprised",
         {"The _TOWN ferry came in", "forty minutes late.", "The captain blamed a very", "large and very slow fish.",
          "Passengers were given tea", "and a good view of the fish."}},
        {"Sky-Rays Return to the Bay",
         {"The first sky-rays of the", "season glided over the bay", "at dawn, skimming the water",
          "and scattering the gulls.", "Watchers on the islands", "counted nineteen."}},
        {"Harbour Clock Fixed at Last",
         {"After eleven years the clock", "on the harbour tower shows", "the right time again.",
          "Many in _TOWN say that", "they preferred it wrong:", "it was never in a hurry."}},
        {"Record Pumpkin Weighed",
         {"A pumpkin from the eastern", "farms weighed as much as two", "plodderhorn calves. It took",
          "six growers and one drone", "to lift it onto the scales.", "It will be soup by Friday."}},
        {"Council Debates Night Lights",
         {"Should the street lamps of", "town glow blue or yellow?", "After four hours the council",
          "agreed on green, which nobody", "had asked for. The lamps will", "be changed next month."}},
        {"Drone Wins Spelling Contest",
         {"A QT7 household drone won the", "harbour spelling contest with", "the word 'photosynthesis'.",
          "Its owner says it practised", "on the labels of seed packets", "all winter."}},
        {"Mystery Glow on the Islands",
         {"Fishermen report soft lights", "on one of the small islands", "after dark: red ones and blue",
          "ones, moving about the meadow.", "Islanders say it is a game.", "The fishermen are not sure."}},
        {"New Jetty Planks Arrive",
         {"A barge brought fresh planks", "for the island jetties. Old", "planks will be made into",
          "benches for the harbour,", "so that nobody has to sit on", "the wet steps any more."}},
        {"Plodderhorn Stops Traffic",
         {"A plodderhorn lay down in the", "middle of the ash road and", "would not move for an hour.",
          "Drivers waited politely.", "One of them read it a story.", "It got up at the last page."}},
        {"Solar Co-op Breaks Record",
         {"The island solar co-op made", "more power this week than in", "any week before. The spare",
          "power lit the harbour and", "warmed the swimming pool,", "which is now rather popular."}},
        {"Lost Boot Found, Again",
         {"A fishing boot lost at sea", "last spring was caught off the", "islands for the third time.",
          "Its owner has asked anglers", "to throw it back, as it seems", "happy out there."}},
        {"Comet Seen Over Veltis",
         {"Stargazers on _PLANET had a", "clear view of a small comet", "low in the east before dawn.",
          "It will be back in eighty", "years. Telescopes on the", "islands are said to be busy."}},
        {"Market Day Brings Crowds",
         {"Stalls of beans, fish, jam and", "mended lanterns filled the", "harbour square. The most",
          "popular stall sold nothing", "at all: it was a bench in the", "shade, free to sit on."}},
        {"Hover Craft Pilots Meet",
         {"Pilots from all over the bay", "met in _TOWN to swap", "stories. The longest was about",
          "a race against a sky-ray.", "The pilot telling it lost", "the race but won the prize."}},
        {"Kite Festival Blown Away",
         {"The kite festival was a great", "success until the wind rose.", "Forty kites were seen heading",
          "out to sea in good order.", "Islanders are asked to look", "out for them on the beaches."}},
        {"Library Gets a Robot",
         {"The _TOWN library has a", "new helper: a small cleaning", "robot that dusts the shelves at",
          "night. It hums while it works.", "Readers say the books have", "never smelled so fresh."}},
        {"Bay Turtles Nesting",
         {"Sand turtles have come ashore", "to nest on the quiet beaches", "of the islands. Visitors are",
          "asked to walk round them and", "to keep their skivs on a lead,", "or at least to try."}},
    };
    return stories;
}

// Page two, "Around the town", one a day for 13 days.
const std::vector<Story>& TownStories() {
    // The length of 13 matters. A lead story comes back after 17 issues, and 17 is no multiple of
    // 13, so it then meets another town story: issues 1, 18 and 35 share their lead but take town
    // entries 0, 4 and 8. With 17 entries here, all three would repeat the same pair.
    static const std::vector<Story> stories = {
        {"Bakery Tries Bean Bread",
         {"The bakery on Ash Street now", "sells bean bread. Reviews are", "mixed but very enthusiastic."}},
        {"Swimming Pool Reopens",
         {"The pool is open again after", "its yearly clean. The water", "is warm and the frogs gone."}},
        {"Bus Timetable Changes",
         {"The harbour bus now leaves", "at quarter past, except when", "it leaves at half past."}},
        {"Choir Wants Voices",
         {"The harbour choir needs", "voices, especially low ones.", "Plodderhorns need not apply."}},
        {"Lost and Found", {"Found at the market: one", "umbrella, two gloves and a", "very calm goat."}},
        {"Street Painted Green",
         {"Ash Street was painted green", "by mistake. The council says", "it will stay that way."}},
        {"Chess Club Results",
         {"The chess club met on Tuesday.", "The drone won every game and", "was asked to sit out next time."}},
        {"Tea Shop Turns Ten",
         {"The tea shop by the harbour", "is ten years old. Every cup", "is half price all week."}},
        {"Ash Road Repaired",
         {"The holes in the ash road are", "filled at last. Drivers say", "the ride is almost boring."}},
        {"School Visits the Islands",
         {"Pupils from _TOWN spent", "a day on the islands, counting", "crabs.", "They counted two hundred."}},
        {"New Bench on the Pier",
         {"A new bench stands at the end", "of the pier. It faces the", "sunset, as all benches should."}},
        {"Mill Wheel Turns Again",
         {"The old mill wheel turns again", "after years of rest. It grinds", "nothing, but it is pretty."}},
        {"Harbour Cat Elected",
         {"The harbour cat was elected", "to the harbour board. It slept", "through its first meeting."}},
    };
    return stories;
}

// The weather on the front page, one a day for 7 days.
const Lines& Forecasts() {
    // Here one string is a whole day's forecast, unlike the tables of Lines, where a day has
    // several strings. That is why GazetteIssue writes it with Add and not AddLines.
    static const Lines forecasts = {
        "Sunny, a light sea breeze.",    "Clouds by noon, rain at night.", "Warm and still. Good for fish.",
        "Windy. Hold on to your kites.", "Fog at dawn, sun after ten.",    "Showers, then a rainbow.",
        "Clear skies, bright stars.",
    };
    return forecasts;
}

// Page two's island notes, one a day for 11 days.
const std::vector<Lines>& IslandNotes() {
    // Notes have two or three lines, so the length of page two changes a little from day to day.
    static const std::vector<Lines> notes = {
        {"The beans on the big island", "are ahead of the ones in town."},
        {"A skiv was seen racing the", "tide along the beach. It lost."},
        {"The porch bench on the big", "island needs a fresh coat of", "paint, says the porch bench."},
        {"Grampa of the big island says", "a storm is coming. He says that", "every week."},
        {"A drone was heard humming a", "tune while cleaning panels."},
        {"Fishing off the jetty is good", "this week, boots included."},
        {"The plodderhorn on the meadow", "has found a favourite puddle."},
        {"Someone on the islands has", "been reading the whole paper.", "Hello, reader!"},
        {"Crystals were seen glowing on", "the meadow. Telescope owners,", "keep watch."},
        {"The hover craft pad on the big", "island has new lights."},
        {"Shore birds are nesting by", "the jetty. Walk softly."},
    };
    return notes;
}

// Page three's small ads, two a day from ten.
const std::vector<Lines>& SmallAds() {
    // GazetteIssue takes the second ad five entries after the first, half of the ten. If the
    // number of ads changes, that step of 5 needs another look: with five ads both picks would be
    // the same one.
    static const std::vector<Lines> ads = {
        {"Jam for sale. Also jars.", "Ask at the blue door."},
        {"Wanted: a patient fishing", "partner. Must like boots."},
        {"Kites repaired. Kites found.", "Kites sent back to sea."},
        {"Drone polish. Makes any drone", "shine and hum in tune."},
        {"Lost: one hat, in a storm,", "long ago. Reward: a story."},
        {"Skiv sitter wanted. Must be", "fast. Very fast."},
        {"Lanterns mended while you", "wait. No questions asked."},
        {"Seeds: beans, tomatoes and", "one mystery packet."},
        {"Hover craft rides round the", "bay. Goggles provided."},
        {"Free: a very calm goat.", "Found at the market."},
    };
    return ads;
}

// The riddle at the end, one a day for 9 days, with its answer.
const std::vector<Lines>& Riddles() {
    // The answer is part of the lines, in brackets after the question, and is printed right along
    // with it.
    static const std::vector<Lines> riddles = {
        {"What has a neck but no head?", "(A bottle.)"},
        {"What gets wetter the more it", "dries? (A towel.)"},
        {"What can you catch but never", "throw? (A cold.)"},
        {"What has keys but opens no", "doors? (A piano.)"},
        {"What runs but never walks?", "(A river, or a skiv.)"},
        {"What has one eye but cannot", "see? (A needle.)"},
        {"What goes up but never comes", "down? (Your age.)"},
        {"What is full of holes but", "holds water? (A sponge.)"},
        {"What belongs to you but others", "use it more? (Your name.)"},
    };
    return riddles;
}

// Wraps the index round the table, so a table may have any length except zero, which would divide
// by zero. Index 50 gives entry 16 of the 17 lead stories and entry 11 of the 13 town stories. A
// negative index becomes a huge unsigned number: it still lands inside the table, but not on the
// entry one would count back to. The result refers into `table`, so the table must outlive it;
// passing a temporary would leave a dangling reference.
template <class T>
const T& Pick(const std::vector<T>& table, int index) {
    return table[static_cast<size_t>(index) % table.size()];
}

// Every line goes through here, which is what keeps the line ends the same throughout, the last
// line included. An empty `line` gives a blank line.
void Add(std::string& text, const std::string& line) {
    text += line + "\r\n";
}

void AddLines(std::string& text, const Lines& lines) {
    for (const std::string& line : lines) Add(text, line);
}

}  // namespace

std::vector<std::string> GazetteFiles() {
    std::vector<std::string> files;
    // Issues count from 1 and the list from 0, so entry i names the file for GazetteIssue(i + 1).
    for (int issue = 1; issue <= kGazetteIssues; ++issue) files.push_back("gazette" + std::to_string(issue) + ".boo");
    return files;
}

// Builds the whole book in one pass, in reading order. The range of `issue` isn't checked: numbers
// above 51 still give a paper, since Pick wraps round. Adding or removing a table entry moves the
// stories of later issues to other days, because the entry is worked out from the number alone.
std::string GazetteIssue(int issue) {
    // From zero, so that issue 1 takes the first entry of the tables. Issue 51 has n = 50 and
    // takes lead story 16, forecast 1, island note 6 and riddle 5.
    const int n = issue - 1;
    std::string text;
    Add(text, "Veltis Gazette No. " + std::to_string(issue));
    const Story& lead = Pick(LeadStories(), n);
    // A colour command needs a line to itself, before the text it is for. White is set again after
    // every heading so that the body doesn't take on the heading's colour.
    Add(text, ".color yellow");
    Add(text, lead.headline);
    Add(text, ".color white");
    AddLines(text, lead.lines);
    Add(text, "");
    Add(text, ".color green");
    Add(text, "Weather");
    Add(text, ".color white");
    Add(text, Pick(Forecasts(), n));
    // Ends the front page. Two of these make three pages; there is none after the riddle, where
    // the book simply stops.
    Add(text, ".pb");

    const Story& town = Pick(TownStories(), n);
    Add(text, ".color yellow");
    Add(text, "Around _TOWN");
    Add(text, ".color green");
    Add(text, town.headline);
    Add(text, ".color white");
    AddLines(text, town.lines);
    Add(text, "");
    Add(text, ".color purple");
    Add(text, "Island Notes");
    Add(text, ".color white");
    AddLines(text, Pick(IslandNotes(), n));
    Add(text, ".pb");

    Add(text, ".color yellow");
    Add(text, "Small Ads");
    Add(text, ".color white");
    AddLines(text, Pick(SmallAds(), n));
    Add(text, "");
    // Half the table further on, so the two ads of a day differ. Issue 1 prints ads 0 and 5, and
    // issue 6 prints the same two the other way round, since 5 + 5 wraps to 0.
    AddLines(text, Pick(SmallAds(), n + 5));
    Add(text, "");
    Add(text, ".color green");
    Add(text, "Riddle of the Day");
    Add(text, ".color white");
    AddLines(text, Pick(Riddles(), n));
    return text;
}

}  // namespace kelvo::content
