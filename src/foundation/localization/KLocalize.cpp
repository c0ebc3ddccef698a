/*
 * Looks up an object's key and puts the result on the first of text, image or raw image that it
 * finds there.
 */
#include "foundation/localization/KLocalize.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/KLocalization.h"

void KLocalize::LoadKey() {
    SceneObject& object = Object();
    if (const Handle<UiText> text = object.Get<UiText>()) {
        // Passing the object along also registers it with KLocalization, which is how a language
        // change finds it again.
        text->text = KLocalization::Get(object, Key);
    } else if (const Handle<UiImage> image = object.Get<UiImage>()) {
        filePath = KLocalization::Get(object, "FilePath");
        image->sprite = Resources::Load<Sprite>(filePath + KLocalization::Get(object, Key));
    } else if (const Handle<UiRawImage> rawImage = object.Get<UiRawImage>()) {
        filePath = KLocalization::Get(object, "FilePath");
        rawImage->texture = Resources::Load<Texture>(filePath + KLocalization::Get(object, Key));
    }
}
