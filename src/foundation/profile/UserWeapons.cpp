/*
 * Lets a weapon stock be read and changed by weapon name, by looking the name up among the
 * record's described fields.
 */
#include "foundation/profile/UserWeapons.h"

#include "engine/base/TypeInfo.h"

namespace {

// The cast relies on each listed field of a stock being an int.
int* FieldOf(const TypeInfo& aType, void* aStock, std::string_view aWeapon) {
    const FieldInfo* field = aType.FindField(aWeapon);
    return field ? static_cast<int*>(field->locate(aStock)) : nullptr;
}

}  // namespace

template <class Stock>
int WeaponStock<Stock>::GetAmount(std::string_view aWeapon) const {
    // The const_cast only satisfies FieldOf's parameter; the amount is just read.
    const int* amount =
        FieldOf(TypeOf<Stock>(), const_cast<Stock*>(static_cast<const Stock*>(this)), aWeapon);
    return amount ? *amount : -1;
}

template <class Stock>
void WeaponStock<Stock>::SetAmount(std::string_view aWeapon, int anAmount) {
    // A negative amount takes weapons away; an unknown name changes nothing.
    if (int* amount = FieldOf(TypeOf<Stock>(), static_cast<Stock*>(this), aWeapon)) *amount += anAmount;
}

template <class Stock>
std::vector<std::string> WeaponStock<Stock>::GetAllWeapons() {
    std::vector<std::string> names;
    for (const FieldInfo& field : TypeOf<Stock>().fields) names.emplace_back(field.name);
    return names;
}

// The template bodies are in this source file, so a further stock record needs its own line here
// to link.
template struct WeaponStock<UserPrimaryWeapons>;
template struct WeaponStock<UserSecondaryWeapons>;
template struct WeaponStock<UserSpecialWeapons>;
