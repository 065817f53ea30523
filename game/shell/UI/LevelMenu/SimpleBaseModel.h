#pragma once

#include <typeinfo>

namespace Plumwick {

// An item of the level list; it knows its own run-time type from construction, so a holder can be
// matched to it without a cast.
class SimpleBaseModel {
public:
    virtual ~SimpleBaseModel() = default;

    const std::type_info& CachedType() const { return *_cachedType; }

protected:
    explicit SimpleBaseModel(const std::type_info& cachedType) : _cachedType(&cachedType) {}

private:
    const std::type_info* _cachedType;
};

// The four item kinds; what each shows is up to its template.
class MainModel final : public SimpleBaseModel {
public:
    MainModel() : SimpleBaseModel(typeid(MainModel)) {}
};

class DailyModel final : public SimpleBaseModel {
public:
    DailyModel() : SimpleBaseModel(typeid(DailyModel)) {}
};

class MasterModel final : public SimpleBaseModel {
public:
    MasterModel() : SimpleBaseModel(typeid(MasterModel)) {}
};

class RumbleModel final : public SimpleBaseModel {
public:
    RumbleModel() : SimpleBaseModel(typeid(RumbleModel)) {}
};

}  // namespace Plumwick
