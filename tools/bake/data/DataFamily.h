#pragma once

#include <string>
#include <string_view>

namespace bake {

class Job;
class Plan;

// Joins the texts in each folder below "data/" into the data file of that name. Sections of one name
// merge, wherever they stand; a key given twice is an error, since the game would drop the first.
void PlanDataFiles(Plan& aPlan);

// Hands generated text, with its section lines, to the data file ("SharedData", ...). It is joined after
// the authored texts, in the order of the part names.
void WriteDataPart(Job& aJob, const std::string& aDataFile, const std::string& aPartName,
                   std::string_view aText);

}  // namespace bake
