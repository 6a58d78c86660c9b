#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#ifdef __linux__
#include <sys/mman.h>
#endif

// A growing array of plain values kept in one block from malloc. Growing
// goes through realloc, which moves a large block by remapping its pages
// instead of copying them: a column of millions of cells grows without
// holding its old and new copy at once. A value past the end is never read.
// A block of a column of millions of cells is filled page after page as a
// file is read: in pages of 2 MiB where the system offers them, that takes
// one fault of the memory where 4 KiB pages take 512.
inline void preferLargePages(void* block, std::size_t bytes) noexcept
{
#ifdef __linux__
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    if (bytes < 4 * kLarge)
        return;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + kLarge - 1) & ~(kLarge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kLarge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // a hint: refused, nothing changes
#else
    (void)block;
    (void)bytes;
#endif
}

template <typename T>
class PackedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PackedArray() = default;
    PackedArray(const PackedArray& other)
    {
        if (other.size_ == 0)
            return;
        reserve(other.size_);
        std::memcpy(data_, other.data_, other.size_ * sizeof(T));
        size_ = other.size_;
    }
    PackedArray(PackedArray&& other) noexcept { swap(other); }
    PackedArray& operator=(PackedArray other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PackedArray() { std::free(data_); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }
    const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    T& back() noexcept { return data_[size_ - 1]; }

    // Makes the size `size`, values beyond the old size left unset; returns
    // where the old end was.
    T* grow(std::size_t size)
    {
        if (size > capacity_)
            reserve(std::max(size, capacity_ + capacity_ / 2 + 4));  // small first: many columns hold one cell
        T* oldEnd = data_ + size_;
        size_ = size;
        return oldEnd;
    }
    void push_back(T value) { *grow(size_ + 1) = value; }
    // Room for `capacity` values without a move; pages never written take
    // no memory.
    void reserveAtLeast(std::size_t capacity)
    {
        if (capacity > capacity_) {
            reserve(capacity);
            // Room reserved is filled without moving; a block that grows
            // as it fills moves, which large pages would make dearer.
            preferLargePages(data_, capacity * sizeof(T));
        }
    }
    void shrink(std::size_t size) noexcept { size_ = size; }

    // Opens `count` unset values at `at`.
    void open(std::size_t at, std::size_t count)
    {
        const std::size_t tail = size_ - at;
        grow(size_ + count);
        std::memmove(data_ + at + count, data_ + at, tail * sizeof(T));
    }
    // Removes the `count` values at `at`.
    void close(std::size_t at, std::size_t count) noexcept
    {
        std::memmove(data_ + at, data_ + at + count, (size_ - at - count) * sizeof(T));
        size_ -= count;
    }

    void clear() noexcept
    {
        std::free(data_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    void reserve(std::size_t capacity)
    {
        void* block = std::realloc(data_, capacity * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        data_ = static_cast<T*>(block);
        capacity_ = capacity;
    }
    void swap(PackedArray& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
