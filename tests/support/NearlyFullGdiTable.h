#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

namespace testsupport {

// GetGuiResources is a stub under Wine, so a GDI leak is caught the hard way:
// the process's GDI handle table is filled up to a small reserve, and the
// operations under test must then still succeed many times over. Losing one
// object per operation uses the reserve up long before the end.
class NearlyFullGdiTable {
public:
    explicit NearlyFullGdiTable(std::size_t reserve)
    {
        constexpr std::size_t kBound = 200000;
        filler_.reserve(kBound);
        while (filler_.size() < kBound) {
            const HRGN r = CreateRectRgn(0, 0, 1, 1);
            if (!r) {
                full_ = true;
                break;
            }
            filler_.push_back(r);
        }
        for (std::size_t i = 0; i < reserve && !filler_.empty(); ++i) {
            DeleteObject(filler_.back());
            filler_.pop_back();
        }
    }
    ~NearlyFullGdiTable()
    {
        for (HRGN r : filler_)
            DeleteObject(r);
    }
    NearlyFullGdiTable(const NearlyFullGdiTable&) = delete;
    NearlyFullGdiTable& operator=(const NearlyFullGdiTable&) = delete;

    // False when no limit was met: the check then proves nothing.
    bool ReachedLimit() const noexcept { return full_; }

private:
    std::vector<HRGN> filler_;
    bool full_ = false;
};

} // namespace testsupport
