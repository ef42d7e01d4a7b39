#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. Counts are not atomic: objects belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    /// Expires when the object starts to die.
    std::weak_ptr<void> lifeSign();

    int references_ = 1;  // the one that make() hands out, so a constructor may safely take and drop others
    std::shared_ptr<void> lifeSign_;
};

/// A handle that keeps its object alive. T may be incomplete wherever the handle is only held, copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (counted_) counted_->release();
    }

    /// Takes over the reference that a new object is born with.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        ref.counted_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const& { return object_; }
    /// A pointer taken from a temporary handle would outlive its object: keep the handle, or add it to a parent.
    operator T*() && = delete;
    explicit operator bool() const& { return object_ != nullptr; }
    explicit operator bool() && { return object_ != nullptr; }

private:
    Ref(T* object, Object* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

/// A handle that turns null when its object dies. A node that was removed lives to the end of the frame or touch, so
/// where that matters ask `isOnStage()` as well.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) lifeSign_ = static_cast<Object*>(object)->lifeSign();
    }
    template <class U>
    Weak(const Ref<U>& ref) : Weak(ref.get()) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeSign_;
};

/// A new object, from its constructor's arguments.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object, set up by its `init(args...)`; null when that fails.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    Ref<T> object = make<T>();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

}  // namespace engine
