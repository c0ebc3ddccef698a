/*
 * Bakes page recipes into scene files of nested objects. BakeFile expands a file's templates and
 * hands the result to Bake, which applies the layout and passes each key to Add; Add calls Bake
 * again for children. A widget that names a page leads back to BakeFile, so files nest in the same
 * way as widgets.
 */
#include "bake/pages/PageFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/pages/Layout.h"
#include "bake/recipe/Recipe.h"
#include "bake/sprites/SpriteLibrary.h"

namespace bake {
namespace {

constexpr std::string_view spritePrefix = "sprite:";

// Turns widget recipes into the objects of a scene file.
class WidgetBaker {
public:
    explicit WidgetBaker(Job& aJob) : job(aJob), sprites(aJob) {}

    // The root is named after the file, unless it says otherwise. The file can use the given values as
    // definitions, so that one page file serves several pages.
    Json BakeFile(const std::string& aFile, const Json& aGiven = Json::object()) {
        Json recipe = Templates::Expand(job, aFile, aGiven);
        if (!recipe.contains("name")) recipe["name"] = Files::Stem(aFile);
        return Within(aFile, [&] { return Bake(recipe); });
    }

private:
    Json Bake(Json aWidget) {
        // The widget's other keys become the page's definitions and are not baked as keys of its
        // own, so layout given here counts only where the page file uses it. The name is set after
        // baking and thus wins over the file's, and a joined page starts inactive.
        if (aWidget.contains("page")) {
            const std::string file = "pages/" + aWidget["page"].get<std::string>() + ".json";
            aWidget.erase("page");
            Json page = BakeFile(file, aWidget);
            if (aWidget.contains("name")) page["name"] = aWidget["name"];
            page["active"] = false;
            return page;
        }
        // Nested calls chain the names in an error, as in "file: Root: Button: ...".
        return Within(aWidget.value("name", "(unnamed)"), [&] {
            // Must run before the keys are walked, since the RectTransform that it adds becomes a
            // component through Add like the others.
            ApplyLayout(aWidget);
            Json object = Json::object();
            for (const auto& [key, value] : aWidget.items()) Add(object, key, value);
            return object;
        });
    }

    // The first letter decides: upper case makes a component, anything else but "children" is
    // copied as it stands. A null component is left out.
    void Add(Json& anObject, const std::string& aKey, const Json& aValue) {
        if (aKey == "children") {
            for (const Json& child : aValue) anObject["children"].push_back(Bake(child));
        } else if (!std::isupper(static_cast<unsigned char>(aKey[0]))) {
            anObject[aKey] = aValue;
        } else if (!aValue.is_null()) {
            // What follows '#' only keeps the keys apart, so "Image" and "Image#2" give two
            // components of class "Image".
            Json component = {{"class", aKey.substr(0, aKey.find('#'))}};
            component.update(WithSpriteAddresses(aValue));
            anObject["components"].push_back(component);
        }
    }

    // Walks nested lists and objects and replaces texts such as "sprite:icon" with the address of
    // "icon". Only component values pass through here; plain keys keep their text.
    Json WithSpriteAddresses(Json aValue) const {
        if (aValue.is_structured()) {
            for (Json& element : aValue) element = WithSpriteAddresses(element);
        } else if (aValue.is_string() && aValue.get<std::string>().starts_with(spritePrefix)) {
            return sprites.AddressOf(aValue.get<std::string>().substr(spritePrefix.size()));
        }
        return aValue;
    }

    Job& job;
    SpriteLibrary sprites;
};

// The one root object is wrapped in a list, as a scene holds its objects in one.
void BakePrefab(Job& aJob, const std::string& aFile) {
    const Json scene = {{"objects", Json::array({WidgetBaker(aJob).BakeFile(aFile)})}};
    aJob.Write("Prefabs/2D/" + Files::Stem(aFile) + ".scene", scene.dump());
}

}  // namespace

void PlanPages(Plan& aPlan) {
    aPlan.AddPerFile("pages/prefabs", ".json", BakePrefab);
}

}  // namespace bake
