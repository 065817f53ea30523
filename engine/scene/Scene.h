#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

// A loaded scene: it owns its objects; its root transforms are kept in sibling order.
class Scene final {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    // Unique for the run; two loads of the same scene get two handles.
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    std::vector<SceneObject*> RootObjects() const;
    size_t ObjectCount() const { return _objects.size(); }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend struct SceneAccess;

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = true;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
};

// The scene code's access to a scene's storage.
struct SceneAccess final {
    static std::vector<std::unique_ptr<SceneObject>>& Objects(Scene& s) { return s._objects; }
    static std::vector<Transform*>& Roots(Scene& s) { return s._roots; }
    static void Rebind(SceneObject& object, Scene& scene);
};

// Opens a scope in which new components wait for Awake and OnEnable until the outermost scope
// closes, so a builder can set designer fields first (the phone engine sets them before Awake).
class BuildScope final {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace Engine
