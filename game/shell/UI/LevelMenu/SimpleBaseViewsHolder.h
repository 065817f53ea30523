/*
 * Pairs each holder class with one model class by comparing run-time types, so a model's
 * CachedType can be tested against a pooled holder before reuse. The four concrete holders differ
 * only in the type they accept.
 */
#pragma once

#include <typeinfo>

#include "engine/ui/RecyclingList.h"
#include "game/shell/UI/LevelMenu/SimpleBaseModel.h"

namespace Plumwick {

// The view of one item of the level list; a pooled holder is reused only for a model it can show.
class SimpleBaseViewsHolder : public Engine::ItemViewsHolder {
public:
    void CollectViews() override { ItemViewsHolder::CollectViews(); }
    // Does nothing by default: a holder without its own override leaves its views as they are.
    virtual void UpdateViews(const SimpleBaseModel& /*model*/) {}
    virtual bool CanPresentModelType(const std::type_info& modelType) const = 0;
};

class MainViewsHolder final : public SimpleBaseViewsHolder {
public:
    // The comparison is exact: MainModel's type gives true, while DailyModel's or the base
    // SimpleBaseModel's gives false.
    bool CanPresentModelType(const std::type_info& modelType) const override {
        return modelType == typeid(MainModel);
    }
};

class DailyViewsHolder final : public SimpleBaseViewsHolder {
public:
    bool CanPresentModelType(const std::type_info& modelType) const override {
        return modelType == typeid(DailyModel);
    }
};

class MasterViewsHolder final : public SimpleBaseViewsHolder {
public:
    bool CanPresentModelType(const std::type_info& modelType) const override {
        return modelType == typeid(MasterModel);
    }
};

class RumbleViewsHolder final : public SimpleBaseViewsHolder {
public:
    bool CanPresentModelType(const std::type_info& modelType) const override {
        return modelType == typeid(RumbleModel);
    }
};

}  // namespace Plumwick
