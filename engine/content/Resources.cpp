/*
 * Keeps a list of release functions under increasing ids and runs them in order of registration,
 * one frame after the request.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct Releaser {
    int id;
    Resources::ReleaseFunction release;
};

std::vector<Releaser> s_releasers;
int s_nextId = 1;

}  // namespace

int Resources::AddReleaser(ReleaseFunction release) {
    const int id = s_nextId++;
    s_releasers.push_back(Releaser{id, std::move(release)});
    return id;
}

void Resources::RemoveReleaser(int id) {
    std::erase_if(s_releasers, [id](const Releaser& r) { return r.id == id; });
}

Task<> Resources::UnloadUnusedAssetsAsync() {
    co_await NextFrame();
    // Loops over a copy, so a release function may add or remove releasers without breaking the
    // loop.
    for (const auto& r : std::vector(s_releasers)) {
        try {
            r.release();
        } catch (const std::exception& e) {
            // One failing cache must not stop the rest.
            Log::Exception(e);
        }
    }
}

void Resources::ForgetReleasers() {
    s_releasers.clear();
}

}  // namespace Engine
