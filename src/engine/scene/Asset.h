#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

[[noreturn]] void RaiseMissingAsset(const std::type_info& aPointerType);

// A shared mesh, material, texture, clip or other resource. Following one that is none raises an error.
template <class T>
class Asset : public std::shared_ptr<T> {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class Other>
    requires std::is_convertible_v<Other*, T*> Asset(std::shared_ptr<Other> aShared)
        : std::shared_ptr<T>(std::move(aShared)) {}

    T* operator->() const {
        if (!this->get()) [[unlikely]]
            RaiseMissingAsset(typeid(T*));
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};

// A resource made at run time, or a private copy of a loaded one: MakeAsset<Material>(*shared).
template <class T, class... Args>
Asset<T> MakeAsset(Args&&... anArguments) {
    return std::make_shared<T>(std::forward<Args>(anArguments)...);
}
