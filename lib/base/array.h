// A fixed number of slots, each holding an element under two int keys. Keys need not be unique: a
// search gives the lowest slot, in constant time. Only growing allocates or moves the elements.
//
// A range-for visits the used slots in slot order. Its body may remove any element and may add one;
// an element added below the current slot is not visited.
#pragma once

#include <utility>
#include <vector>

#include "lib/base/fatal.h"
#include "lib/base/slot_table.h"

template <class T>
class Array {
    template <class Owner>
    struct Iterator {
        Owner* array;
        int slot;

        auto& operator*() const { return array->elements_[slot]; }
        void operator++() { slot = array->slots_.UsedAfter(slot); }
        bool operator==(const Iterator&) const = default;
    };

public:
    Array() = default;
    explicit Array(int capacity) { ArrayGrow(*this, capacity); }

    int Used() const { return slots_.Used(); }
    int Capacity() const { return slots_.Capacity(); }

    Iterator<Array> begin() { return {this, slots_.UsedAfter(kNoSlot)}; }
    Iterator<Array> end() { return {this, kNoSlot}; }
    Iterator<const Array> begin() const { return {this, slots_.UsedAfter(kNoSlot)}; }
    Iterator<const Array> end() const { return {this, kNoSlot}; }

    // The slot taken, or kNoSlot when the array is full.
    friend int ArrayAdd(Array& array, T element, int key1 = 0, int key2 = 0) {
        const int slot = array.slots_.Take(key1, key2);
        if (slot != kNoSlot) array.elements_[slot] = std::move(element);
        return slot;
    }

    friend int ArrayAddGrow(Array& array, T element, int key1 = 0, int key2 = 0) {
        if (!ArrayHasRoom(array)) ArrayGrow(array, array.Capacity() + 1);
        return ArrayAdd(array, std::move(element), key1, key2);
    }

    // A removed element lives on, unreachable by key, until its slot is taken again.
    friend void ArrayRemove(Array& array, int slot) { array.slots_.Release(slot); }
    friend void ArrayClear(Array& array) { array.slots_.Clear(); }

    // False when the capacity asked for is smaller than the present one.
    friend bool ArrayGrow(Array& array, int capacity) {
        if (capacity < array.Capacity()) return false;
        array.elements_.resize(capacity);
        array.slots_.Grow(capacity);
        return true;
    }

    friend bool ArrayHasRoom(const Array& array) { return array.Used() < array.Capacity(); }
    friend bool ArraySlotUsed(const Array& array, int slot) { return array.slots_.IsUsed(slot); }

    friend int ArrayFind(const Array& array, int key1, int key2 = 0) {
        return array.slots_.Find(key1, key2);
    }

    friend const T* ArrayGet(const Array& array, int key1, int key2 = 0) {
        const int slot = ArrayFind(array, key1, key2);
        return slot == kNoSlot ? nullptr : &array.elements_[slot];
    }
    friend T* ArrayGet(Array& array, int key1, int key2 = 0) {
        return const_cast<T*>(ArrayGet(std::as_const(array), key1, key2));
    }

    friend const T& ArraySlotAt(const Array& array, int slot) {
        return array.elements_[array.Checked(slot)];
    }
    friend T& ArraySlotAt(Array& array, int slot) { return array.elements_[array.Checked(slot)]; }

    // The slot of an element of this array, such as the one a range-for is at.
    friend int ArraySlotOf(const Array& array, const T& element) {
        return array.Checked(static_cast<int>(&element - array.elements_.data()));
    }

    friend int ArrayKey1(const Array& array, int slot) {
        return array.slots_.Key1(array.Checked(slot));
    }
    friend int ArrayKey2(const Array& array, int slot) {
        return array.slots_.Key2(array.Checked(slot));
    }

private:
    int Checked(int slot) const {
        ZARVO_ASSERT(slot >= 0 && slot < Capacity());
        return slot;
    }

    std::vector<T> elements_;
    SlotTable slots_;
};
