#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/recipe/Expression.h"

namespace bake {

class Job;

// Turns a recipe file into plain JSON by carrying out its "$" keys: includes, definitions, templates with
// parameters, loops, conditions and expressions. docs/content.md describes them for authors.
class Templates {
public:
    // Errors name the file and the path of keys that leads to the fault. The file can use each key of the
    // given object as if it were defined.
    static Json Expand(Job& aJob, const std::string& aFile, const Json& aGiven = Json::object());

private:
    // Parameters and loop variables. A template sees its own and the definitions, never its caller's.
    using Scope = std::map<std::string, Json>;

    explicit Templates(Job& aJob) : job(aJob) {}

    Json Load(const std::string& aFile);

    // Nothing comes back for a value whose "$if" fails.
    std::optional<Json> Value(const Json& aValue, const Scope& aScope);
    std::optional<Json> Child(std::string aStep, const Json& aValue, const Scope& aScope);
    Json List(const Json& aList, const Scope& aScope);
    Json Object(const Json& anObject, const Scope& aScope);
    std::optional<Json> Use(const Json& aUse, const Scope& aScope);
    std::vector<Json> Rounds(const Json& aLoop, const Scope& aScope);
    Json Text(const std::string& aText, const Scope& aScope);
    Json Required(const Json& anObject, const std::string& aKey, const Scope& aScope);
    Json LookUp(const std::string& aName, const Scope& aScope);

    Job& job;
    std::set<std::string> included;
    std::map<std::string, Json> definitions;
    std::vector<std::string> path;  // left as it stands when an error is raised
};

}  // namespace bake
