/*
 * Expansion runs in two passes. Load first reads a file and the files it includes, gathering their
 * definitions into one table and keeping just the rest of the top file. Value then walks that rest
 * and picks a handler by the shape of the value at hand; the handlers come back to Value through
 * Child, which keeps the path of steps that error messages quote. Definitions stay unexpanded
 * until LookUp or Use needs them, so they can refer to one another in any order. An empty optional
 * means that a value drops out.
 */
#include "bake/recipe/Templates.h"

#include <fmt/format.h>

#include "bake/core/Job.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

// Counted in steps of the path, where a key, a list index and a template name take one step
// apiece, so deep plain nesting uses it up as well.
constexpr size_t deepestNesting = 200;

bool IsNameCharacter(char aCharacter) {
    return std::isalnum(static_cast<unsigned char>(aCharacter)) || aCharacter == '_';
}

bool Has(const Json& aValue, const char* aKey) {
    return aValue.is_object() && aValue.contains(aKey);
}

Json AsList(Json aValue) {
    return aValue.is_array() ? aValue : Json::array({std::move(aValue)});
}

std::string AsText(const Json& aValue) {
    return aValue.is_string() ? aValue.get<std::string>() : aValue.dump();
}

// Objects merge key by key, "key+" appends to a list, and anything else is replaced.
void Merge(Json& aTarget, const Json& aChanges) {
    if (!aTarget.is_object() || !aChanges.is_object()) {
        aTarget = aChanges;
        return;
    }
    for (const auto& [key, value] : aChanges.items()) {
        if (!key.ends_with('+')) {
            Merge(aTarget[key], value);
            continue;
        }
        Json& list = aTarget[key.substr(0, key.size() - 1)];
        if (list.is_null()) list = Json::array();
        for (const Json& element : AsList(value)) list.push_back(element);
    }
}

}  // namespace

Json Templates::Expand(Job& aJob, const std::string& aFile, const Json& aGiven) {
    Templates templates(aJob);
    const Json recipe = templates.Load(aFile);
    // Set after Load, so a given value wins over a definition of the same name.
    for (const auto& [name, value] : aGiven.items()) templates.definitions[name] = value;
    try {
        return templates.Value(recipe, {}).value_or(Json::object());
    } catch (const std::exception& error) {
        // Child leaves its steps in place when an error passes through, so they can be joined
        // here: ".a", "[2]" and ".b" read "a[2].b" once the leading dot is cut.
        const std::string path = fmt::format("{}", fmt::join(templates.path, ""));
        Raise("{}: {}: {}", aFile, path.substr(path.starts_with('.')), error.what());
    }
}

// Takes in the file's includes and definitions and returns the rest of it.
Json Templates::Load(const std::string& aFile) {
    // Marked before the file is parsed, so that files including each other come to an end.
    included.insert(aFile);
    try {
        Json recipe = Json::parse(job.Read(aFile), nullptr, true, true);
        if (!recipe.is_object()) return recipe;
        for (const Json& file : AsList(recipe.value("$include", Json::array()))) {
            // What an included file holds besides its definitions is dropped. Includes load before
            // this file's own definitions are stored, so the including file can override them.
            if (!included.contains(file.get<std::string>())) Load(file.get<std::string>());
        }
        const Json ownDefinitions = recipe.value("$define", Json::object());
        for (const auto& [name, value] : ownDefinitions.items()) definitions[name] = value;
        recipe.erase("$include");
        recipe.erase("$define");
        return recipe;
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        Raise("{}: {}", aFile, message.substr(message.find("] ") + 2));  // without the library's error code
    }
}

std::optional<Json> Templates::Value(const Json& aValue, const Scope& aScope) {
    if (aValue.is_string()) return Text(aValue.get<std::string>(), aScope);
    if (aValue.is_array()) return List(aValue, aScope);
    if (!aValue.is_object()) return aValue;
    // A condition without "$then" guards the object it stands in: when it holds, the rest of that
    // object is expanded. It is tested first, so that nothing it rules out gets expanded.
    if (aValue.contains("$if") && !IsTrue(Required(aValue, "$if", aScope))) {
        return aValue.contains("$else") ? Child(".$else", aValue["$else"], aScope) : std::nullopt;
    }
    if (aValue.contains("$then")) return Child(".$then", aValue["$then"], aScope);
    if (aValue.contains("$use")) return Use(aValue, aScope);
    return Object(aValue, aScope);
}

std::optional<Json> Templates::Child(std::string aStep, const Json& aValue, const Scope& aScope) {
    if (path.size() > deepestNesting) {
        // Keeps the first few steps, so that the message shows where the endless chain starts and
        // not some 200 repeating steps.
        path.resize(4);
        Raise("a definition uses itself without end");
    }
    path.push_back(std::move(aStep));
    std::optional<Json> value = Value(aValue, aScope);
    path.pop_back();
    return value;
}

// Loops, and templates or conditions that stand for a list, give their elements to the list around them.
Json Templates::List(const Json& aList, const Scope& aScope) {
    Json list = Json::array();
    for (size_t i = 0; i < aList.size(); ++i) {
        const Json& element = aList[i];
        // Rounds is called directly because Value would send the loop to Object, which merges the
        // rounds into one object instead of listing them.
        if (Has(element, "$for")) {
            path.push_back(fmt::format("[{}]", i));
            for (const Json& round : Rounds(element, aScope)) {
                for (const Json& value : AsList(round)) list.push_back(value);
            }
            path.pop_back();
        } else if (const auto value = Child(fmt::format("[{}]", i), element, aScope)) {
            // A list written out as an element stays nested: [[1, 2]] keeps its inner list, while
            // a "$use" that yields [1, 2] adds two elements.
            const bool spreads = Has(element, "$use") || Has(element, "$then");
            for (const Json& part : spreads ? AsList(*value) : Json::array({*value})) {
                list.push_back(part);
            }
        }
    }
    return list;
}

Json Templates::Object(const Json& anObject, const Scope& aScope) {
    static const std::set<std::string> directives = {"$if", "$else", "$use",   "$params", "$for",
                                                     "$in", "$do",   "$count", "$index",  "$each"};
    Json object = Json::object();
    for (const auto& [key, value] : anObject.items()) {
        if (directives.contains(key)) continue;
        if (auto expanded = Child("." + key, value, aScope)) {
            object[AsText(Text(key, aScope))] = std::move(*expanded);
        }
    }
    // Additions come after the plain keys, so they can replace them or, with "key+", extend their
    // lists.
    std::vector<Json> additions;
    if (anObject.contains("$for")) additions = Rounds(anObject, aScope);
    if (anObject.contains("$each")) {
        for (const Json& addition : Required(anObject, "$each", aScope)) additions.push_back(addition);
    }
    for (const Json& addition : additions) {
        if (!addition.is_object()) Raise("only objects can be added to an object");
        Merge(object, addition);
    }
    return object;
}

std::optional<Json> Templates::Use(const Json& aUse, const Scope& aScope) {
    const std::string name = AsText(Required(aUse, "$use", aScope));
    if (!definitions.contains(name)) Raise("there is no template \"{}\"", name);
    const Json& definition = definitions.at(name);

    // Arguments are expanded in the caller's scope, before the template's own scope takes over.
    // With "$params": {"size": 1}, a use that gives size 3 and h 2 binds size to 3 and leaves h to
    // be merged over the result.
    Json given = Object(aUse, aScope);
    Scope parameters;
    if (Has(definition, "$params")) {
        for (const auto& [parameter, fallback] : definition["$params"].items()) {
            parameters[parameter] = given.contains(parameter)
                                        ? given[parameter]
                                        : Child("." + parameter, fallback, parameters).value_or(nullptr);
            given.erase(parameter);
        }
    }
    std::optional<Json> value = Child(fmt::format("<{}>", name), definition, parameters);
    if (!value || given.empty()) return value;
    if (!value->is_object()) Raise("\"{}\" has no parameter \"{}\"", name, given.begin().key());
    Merge(*value, given);
    return value;
}

std::vector<Json> Templates::Rounds(const Json& aLoop, const Scope& aScope) {
    const bool counts = aLoop.contains("$count");
    const Json range = Required(aLoop, counts ? "$count" : "$in", aScope);
    if (counts ? !range.is_number_integer() : !range.is_array()) {
        Raise("a loop needs a whole \"$count\" or a list \"$in\"");
    }
    if (!aLoop.contains("$do")) Raise("\"$do\" is missing");

    std::vector<Json> rounds;
    // A copy, so the loop's variables can hide outer ones and are gone after the loop.
    Scope scope = aScope;
    for (int i = 0; i < (counts ? range.get<int>() : std::ssize(range)); ++i) {
        scope[AsText(aLoop["$for"])] = counts ? Json(i) : range[i];
        if (aLoop.contains("$index")) scope[AsText(aLoop["$index"])] = i;
        const Json& body = aLoop["$do"];
        // A loop straight inside a loop is taken as the only element of a list.
        const auto round = Child(".$do", Has(body, "$for") ? Json::array({body}) : body, scope);
        if (round) rounds.push_back(*round);
    }
    return rounds;
}

// A text that is nothing but one "$name" or "${expression}" takes on that value, whatever its type.
Json Templates::Text(const std::string& aText, const Scope& aScope) {
    std::string text;
    for (size_t at = 0; at < aText.size();) {
        const char next = at + 1 < aText.size() ? aText[at + 1] : '\0';
        const bool isName = IsNameCharacter(next) && !std::isdigit(static_cast<unsigned char>(next));
        if (aText[at] != '$' || (!isName && next != '{')) {
            text += aText[at];
            // "$$name" gives the plain text "$name"; a "$" before a digit or at the end of the
            // text stands for itself.
            at += aText[at] == '$' && next == '$' ? 2 : 1;
            continue;
        }
        size_t end = at + 1;
        Json value;
        if (isName) {
            while (end < aText.size() && IsNameCharacter(aText[end])) ++end;
            value = LookUp(aText.substr(at + 1, end - at - 1), aScope);
        } else {
            if (aText.find('}', at) == std::string::npos) Raise("\"}}\" is missing in \"{}\"", aText);
            end = aText.find('}', at) + 1;
            value = EvaluateExpression(std::string_view(aText).substr(at + 2, end - at - 3),
                                       [&](const std::string& aName) { return LookUp(aName, aScope); });
        }
        // With n at 3, "$n" returns the number 3 here, while "x$n" goes on and gives the text
        // "x3".
        if (at == 0 && end == aText.size()) return value;
        text += AsText(value);
        at = end;
    }
    return text;
}

Json Templates::Required(const Json& anObject, const std::string& aKey, const Scope& aScope) {
    if (!anObject.contains(aKey)) Raise("\"{}\" is missing", aKey);
    // A value whose own "$if" fails counts as null, not as missing.
    return Child("." + aKey, anObject[aKey], aScope).value_or(nullptr);
}

Json Templates::LookUp(const std::string& aName, const Scope& aScope) {
    // Parameters hide definitions. They were expanded when bound, so they are returned as they
    // are, whereas a definition is expanded afresh at each lookup, with an empty scope.
    if (const auto parameter = aScope.find(aName); parameter != aScope.end()) return parameter->second;
    if (!definitions.contains(aName)) Raise("\"{}\" is not defined", aName);
    return Child(fmt::format("<{}>", aName), definitions.at(aName), {}).value_or(nullptr);
}

}  // namespace bake
