#pragma once

#include <span>
#include <string_view>

class Dictionary;

// The three data files as the data store reads them. A file that is missing, malformed or short of one of
// the sections below stops the start-up with an error naming the file, the line where it applies, and the
// remedy; the player's records are then never touched.
namespace DataFiles {

struct File {
    std::string_view address;  // the text resource
    std::string_view fileName;
    std::span<const std::string_view> sections;  // that the game indexes directly
};

extern const File shared;
extern const File challenges;
extern const File vehicles;

// Parses the file's text into the dictionary and checks its sections.
void Load(const File& aFile, Dictionary& aDictionary);

// Parses a text as if it were that file, so that its errors read the same.
void Parse(const File& aFile, std::string_view aText, Dictionary& aDictionary);

}  // namespace DataFiles
