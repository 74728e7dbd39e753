// The world source: a readable text form of every world table that people can
// write and review, compiled into the tables (and from there into the game data
// file) and printed back from them. The format is described in
// docs/world-format.md.
#pragma once
#include <string>
#include <vector>

namespace kelvo {

struct WorldSourceFile {
    std::string name;  // used in messages
    std::string text;
};

// Prints the world now in the tables. Compiling the result gives the same tables
// (and so the same game data file, byte for byte).
std::string PrintWorldSource();

// The same split into files by subject ("objects.kws", "scripts.kws", ...), in
// an order that compiles back to the same world.
std::vector<WorldSourceFile> PrintWorldSourceFiles();

// Only the records of one table (all of them when `record` is -1), for dumps.
// Tables without record numbers (Header, Hunt) are record 1.
std::string PrintWorldSourceRecords(const std::string& table, int record);

// Replaces the world tables with the records of the source files, read in order
// as if they were one text. Problems are added to `errors` as "file:line: text";
// on any problem the tables are left empty and false is returned.
bool CompileWorldSource(const std::vector<WorldSourceFile>& files, std::vector<std::string>& errors);

// The label the printer gives record `number` of a table, or "" for none.
std::string WorldLabel(const std::string& table, int number);

}  // namespace kelvo
