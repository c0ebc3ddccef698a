#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Dictionary;

// A malformed data text, with the line (counted from 1) on which reading stopped.
class TextFormatError : public std::runtime_error {
public:
    TextFormatError(const std::string& aMessage, int aLine) : std::runtime_error(aMessage), line(aLine) {}

    int line;
};

// Reads and writes the game's data-file format, which docs/data-files.md describes.
class TextLoader {
public:
    TextLoader() = delete;

    // Adds to the dictionary without clearing it. Entries read before a TextFormatError stay.
    static void LoadText(std::string_view aTextFileData, Dictionary& aVarDic);

    // One line for each listed name. Without a list, the dictionary's own "SaveList" entry is the list.
    static std::string SaveText(const Dictionary& aVarDic);
    static std::string SaveText(const Dictionary& aVarDic, const std::vector<std::string>& aSaveList);
};
