/*
 * Joins authored and generated texts into one data file per name. Generators leave their parts
 * through WriteDataPart in an earlier stage, and JoinDataFile feeds first the authored files and
 * then those parts into one DataFile. That merges sections of the same name in the order of their
 * first appearance and raises an error on a repeated key, so no file is written then.
 */
#include "bake/data/DataFamily.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/core/Plan.h"
#include "bake/data/ChallengeEntries.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

const std::string generatedFolder = ".bake/data/";

// The comment is cut off first, so a blank or comment-only line gives an empty word. Without a
// comment, find returns npos and substr keeps the whole line.
std::string FirstWord(const std::string& aLine) {
    std::string word;
    std::istringstream(aLine.substr(0, aLine.find("//"))) >> word;
    return word;
}

class DataFile {
public:
    void Add(const std::string& aFile, const std::string& aText) {
        std::istringstream lines(aText);
        std::string open;
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string place = fmt::format("{}:{}", aFile, ++number);
            const std::string word = FirstWord(line);
            // Sections do not nest, so a second opening line means that the first was never
            // closed.
            if (word.ends_with("_Begin") && !open.empty()) Raise("{}: {}_End is missing", place, open);
            if (word.ends_with("_Begin")) {
                // Cutting at the last underscore keeps those within the name: "A_B_Begin" opens
                // "A_B". Looking the section up here gives it its place in the output even if it
                // stays empty.
                open = word.substr(0, word.rfind('_'));
                Named(open);
            } else if (!open.empty() && word == open + "_End") {
                open.clear();
            } else if (!word.empty()) {
                // Outside any section the name is empty, so such lines gather in the nameless
                // section. Blank and comment-only lines are dropped, but an entry keeps its
                // trailing comment.
                AddEntry(Named(open), word, line, place);
            }
        }
        if (!open.empty()) Raise("{}: {}_End is missing", aFile, open);
    }

    std::string Text() const {
        std::string text;
        for (const Section& section : sections) {
            text += section.name.empty()
                        ? section.lines
                        : fmt::format("{0}_Begin\n{1}{0}_End\n", section.name, section.lines);
        }
        return text;
    }

private:
    struct Section {
        std::string name;  // empty for the entries outside any section
        std::string lines;
        std::map<std::string, std::string> placeOfKey;
    };

    // The reference holds only until another section is added, which may move the vector's
    // elements.
    Section& Named(const std::string& aName) {
        const auto found = std::ranges::find(sections, aName, &Section::name);
        return found != sections.end() ? *found : sections.emplace_back(Section{aName, {}, {}});
    }

    static void AddEntry(Section& aSection, const std::string& aKey, const std::string& aLine,
                         const std::string& aPlace) {
        // On a repeated key emplace leaves the old element alone, so the error can name the place
        // where the key first stood.
        const auto [first, isFirst] = aSection.placeOfKey.emplace(aKey, aPlace);
        if (!isFirst) Raise("{}: \"{}\" is already given at {}", aPlace, aKey, first->second);
        aSection.lines += aLine + '\n';
    }

    std::vector<Section> sections;
};

void JoinDataFile(Job& aJob, const std::string& aName) {
    DataFile joined;
    for (const std::string& file : aJob.List("data/" + aName, ".txt")) joined.Add(file, aJob.Read(file));
    for (const std::string& file : aJob.ListBaked(generatedFolder + aName, ".txt")) {
        joined.Add(file, aJob.ReadBaked(file));
    }
    aJob.Write("Data/" + aName + ".txt", joined.Text());
}

}  // namespace

void PlanDataFiles(Plan& aPlan) {
    PlanChallengeEntries(aPlan);
    for (const std::string name : {"SharedData", "VehicleData", "ChallengeData"}) {
        // The Gather stage ensures that the parts written by Make jobs exist before they are
        // listed.
        aPlan.Add(
            "data/" + name, [name](Job& aJob) { JoinDataFile(aJob, name); }, Stage::Gather);
    }
}

void WriteDataPart(Job& aJob, const std::string& aDataFile, const std::string& aPartName,
                   std::string_view aText) {
    aJob.Write(fmt::format("{}{}/{}.txt", generatedFolder, aDataFile, aPartName), aText);
}

}  // namespace bake
