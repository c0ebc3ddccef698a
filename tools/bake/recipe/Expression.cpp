/*
 * Evaluates recipe expressions while reading them, without building a tree. Parser consumes the
 * text from the front: Choice handles the conditional, Operation the binary signs by precedence,
 * Operand the prefixes and member access, and Atom the values, names and calls. Each level returns
 * a finished Json value to the one above. Errors are raised where they are met, and names are
 * resolved through the caller's look-up.
 */
#include "bake/recipe/Expression.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/Error.h"

namespace bake {
namespace {

using Binary = Json (*)(const Json&, const Json&);

constexpr double degree = std::numbers::pi / 180.0;

// Booleans and texts are not converted, so "true + 1" raises an error.
double Number(const Json& aValue) {
    if (!aValue.is_number()) Raise("{} is not a number", aValue.dump());
    return aValue.get<double>();
}

// Arithmetic results and literals pass through here, so 6 / 2 gives the integer 3 and 7 / 2 gives
// 3.5. Division by zero and the root of a negative number end in the error. Below 1e15 a double
// still holds every whole number exactly, so the cast loses nothing.
Json FromNumber(double aNumber) {
    if (!std::isfinite(aNumber)) Raise("the result is not a finite number");
    const bool isWhole = aNumber == std::floor(aNumber) && std::abs(aNumber) < 1e15;
    return isWhole ? Json(static_cast<int64_t>(aNumber)) : Json(aNumber);
}

// The same seed always gives the same number in [0, 1).
double Scatter(double aSeed) {
    const double noise = std::sin(aSeed * 127.1 + 31.7) * 43758.5453;
    return noise - std::floor(noise);
}

// A higher precedence binds tighter. The function receives both sides already worked out, so &&
// and || do not skip their right side, and they yield a boolean, not one of the operands.
struct Operator {
    std::string_view sign;
    int precedence;
    Binary apply;
};

// Longer signs come before the signs that they start with.
const Operator operators[] = {
    {"||", 1, [](const Json& a, const Json& b) { return Json(IsTrue(a) || IsTrue(b)); }},
    {"&&", 2, [](const Json& a, const Json& b) { return Json(IsTrue(a) && IsTrue(b)); }},
    {"==", 3, [](const Json& a, const Json& b) { return Json(a == b); }},
    {"!=", 3, [](const Json& a, const Json& b) { return Json(a != b); }},
    {"<=", 3, [](const Json& a, const Json& b) { return Json(Number(a) <= Number(b)); }},
    {">=", 3, [](const Json& a, const Json& b) { return Json(Number(a) >= Number(b)); }},
    {"<", 3, [](const Json& a, const Json& b) { return Json(Number(a) < Number(b)); }},
    {">", 3, [](const Json& a, const Json& b) { return Json(Number(a) > Number(b)); }},
    {"+", 4, [](const Json& a, const Json& b) { return FromNumber(Number(a) + Number(b)); }},
    {"-", 4, [](const Json& a, const Json& b) { return FromNumber(Number(a) - Number(b)); }},
    {"*", 5, [](const Json& a, const Json& b) { return FromNumber(Number(a) * Number(b)); }},
    {"/", 5, [](const Json& a, const Json& b) { return FromNumber(Number(a) / Number(b)); }},
    {"%", 5, [](const Json& a, const Json& b) { return FromNumber(std::fmod(Number(a), Number(b))); }},
};

// A function is chosen by name and number of arguments together, so "min" of three values ends in
// the error at the bottom.
Json Call(const std::string& aName, const Json& anArguments) {
    static const std::map<std::string, double (*)(double)> ofOneNumber = {
        {"sin", [](double x) { return std::sin(x * degree); }},
        {"cos", [](double x) { return std::cos(x * degree); }},
        {"abs", [](double x) { return std::abs(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"random", Scatter},
    };
    const size_t count = anArguments.size();
    if (count == 1 && ofOneNumber.contains(aName))
        return FromNumber(ofOneNumber.at(aName)(Number(anArguments[0])));
    if (count == 1 && aName == "count") return anArguments[0].size();
    if (count == 2 && aName == "min")
        return FromNumber(std::min(Number(anArguments[0]), Number(anArguments[1])));
    if (count == 2 && aName == "max")
        return FromNumber(std::max(Number(anArguments[0]), Number(anArguments[1])));
    Raise("there is no function {} of {} values", aName, count);
}

// Serves both a.b and a[i], so a.size and a['size'] are the same. An index must be an integer from
// 0 to below the list's size; a[4 / 2] works because whole results come back as integers.
Json Member(const Json& aValue, const Json& aKey) {
    if (aValue.is_object() && aKey.is_string() && aValue.contains(aKey))
        return aValue[aKey.get<std::string>()];
    if (aValue.is_array() && aKey.is_number_integer() && aKey >= 0 && aKey < aValue.size()) {
        return aValue[aKey.get<size_t>()];
    }
    Raise("{} has no member {}", aValue.dump(), aKey.dump());
}

// Holds views of the text and the look-up without owning them, so both must outlive it.
class Parser {
public:
    Parser(std::string_view aText, const NameLookUp& aLookUp) : rest(aText), lookUp(aLookUp) {}

    Json Whole() {
        Json value = Choice();
        SkipSpaces();
        // Text left over after a complete value is an error, as in "1 2", which would otherwise
        // pass as 1.
        if (!rest.empty()) Raise("unexpected \"{}\"", rest);
        return value;
    }

private:
    // Both branches are worked out, because evaluating is also what moves past their text; an
    // error in the branch not chosen is raised too. The branches call Choice again, so a ? b : c ?
    // d : e groups to the right.
    Json Choice() {
        Json condition = Operation(1);
        if (!Take("?")) return condition;
        Json ifTrue = Choice();
        Expect(":");
        Json ifFalse = Choice();
        return IsTrue(condition) ? ifTrue : ifFalse;
    }

    // Takes signs of at least the given precedence. The right side asks for one level more, which
    // groups equal signs to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. In 2 + 3 * 4 the right side
    // of + starts at level 5, takes 3 * 4 = 12 and gives 14.
    Json Operation(int aLowestPrecedence) {
        Json value = Operand();
        while (const Operator* next = TakeOperator(aLowestPrecedence)) {
            value = next->apply(value, Operation(next->precedence + 1));
        }
        return value;
    }

    Json Operand() {
        // Prefixes bind tighter than the binary signs but looser than member access: -a[0] negates
        // the element, and !a == b compares !a with b.
        if (Take("-")) return FromNumber(-Number(Operand()));
        if (Take("!")) return !IsTrue(Operand());
        Json value = Atom();
        while (true) {
            if (Take(".")) {
                value = Member(value, Name());
            } else if (Take("[")) {
                value = Member(value, Choice());
                Expect("]");
            } else {
                return value;
            }
        }
    }

    Json Atom() {
        if (Take("(")) {
            Json value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) return Text();
        // The failed Take calls above have already skipped the spaces, so the first character can
        // be tested directly. Numbers are tried before names, which therefore cannot start with a
        // digit here.
        if (!rest.empty() &&
            (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
            return Literal();
        }
        const std::string name = Name();
        // Checked before the look-up, so definitions called "true" or "false" are not reached.
        if (name == "true" || name == "false") return name == "true";
        return Take("(") ? Call(name, Arguments()) : lookUp(name);
    }

    // The opening bracket is already taken. At least one value is needed, so "f()" raises an
    // error.
    Json Arguments() {
        Json values = Json::array();
        do values.push_back(Choice());
        while (Take(","));
        Expect(")");
        return values;
    }

    // Runs from after the opening quote to the next one, with no escapes, and keeps spaces inside.
    // Without a closing quote it takes all the rest, and Expect then raises the error.
    Json Text() {
        const std::string text(rest.substr(0, rest.find('\'')));
        rest.remove_prefix(text.size());
        Expect("'");
        return text;
    }

    Json Literal() {
        double number = 0.0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Raise("expected a number at \"{}\"", rest);
        rest.remove_prefix(end - rest.data());
        return FromNumber(number);
    }

    std::string Name() {
        std::string name;
        while (!rest.empty() &&
               (std::isalnum(static_cast<unsigned char>(rest.front())) || rest.front() == '_')) {
            name += rest.front();
            rest.remove_prefix(1);
        }
        if (name.empty()) Raise("expected a value at \"{}\"", rest);
        return name;
    }

    // Returns null, with no sign consumed, when the next sign binds too loosely or is no operator;
    // that ends the loop in Operation and leaves the sign to an outer level.
    const Operator* TakeOperator(int aLowestPrecedence) {
        for (const Operator& candidate : operators) {
            if (candidate.precedence >= aLowestPrecedence && Take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // Skips spaces even when the sign does not match; otherwise it consumes text only on a match,
    // so callers can try one sign after another.
    bool Take(std::string_view aSign) {
        SkipSpaces();
        if (!rest.starts_with(aSign)) return false;
        rest.remove_prefix(aSign.size());
        return true;
    }

    void Expect(std::string_view aSign) {
        if (!Take(aSign)) Raise("expected \"{}\" at \"{}\"", aSign, rest);
    }

    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    std::string_view rest;
    const NameLookUp& lookUp;
};

}  // namespace

Json EvaluateExpression(std::string_view aText, const NameLookUp& aLookUp) {
    return Parser(aText, aLookUp).Whole();
}

bool IsTrue(const Json& aValue) {
    if (aValue.is_boolean()) return aValue.get<bool>();
    if (aValue.is_number()) return aValue.get<double>() != 0.0;
    // Tested apart from the last line because the library's empty() is false for any text, even
    // "". The text '0' counts as true.
    if (aValue.is_string()) return !aValue.get_ref<const std::string&>().empty();
    return !aValue.empty();
}

}  // namespace bake
