#pragma once

namespace Plumwick {

// The level counts of the two level orders, as the level flow knows them.
class ILevelCountSource {
public:
    virtual ~ILevelCountSource() = default;

    virtual int TotalLevelCountEn() const = 0;
    virtual int TotalLevelCountGlobal() const = 0;
};

}  // namespace Plumwick
