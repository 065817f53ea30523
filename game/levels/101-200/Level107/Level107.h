#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class DroppingText;
class Rotator;
class Toucher;
class TraceMaker;
class TriggerEmitter;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball shot from launcher to launcher: each launcher is turned by dragging and fired by a tap, a
// launcher the ball flies into catches it, anything else bursts it and the level starts over; the
// ball that flies into the button with the label wins.
class Level107 final : public MainLevelBase {
public:
    struct Launcher {
        Engine::Ref<Engine::Transform> launcherRoot;
        Engine::Ref<Tools::Rotator> aimRotator;
        Engine::Ref<Engine::Transform> ballStartPosition;
        Engine::Ref<Engine::Transform> shootPoint;
        Engine::Ref<Tools::Toucher> launcherToucher;
        Engine::Ref<Engine::Collider2D> launcherCollider;
        std::vector<Engine::Ref<Engine::Collider2D>> outsideColliders;
        float shootForce = 10.0f;
        std::string launcherTag;
        bool hasBall = true;
    };

    static constexpr const char* LABEL_STYLE_FORMAT_OPEN = "<style=\"tricky\">";
    static constexpr const char* LABEL_STYLE_FORMAT_CLOSE = "</style>";
    static constexpr float BALL_Z = 0.5f;
    static constexpr float GLIDE_SECONDS = 0.3f;
    static constexpr float COLOR_SECONDS = 0.2f;
    static constexpr float PIECE_STAGGER_SECONDS = 0.03f;

    // The label: every character but a space in its own tricky style tag, spaces kept.
    static std::string TrickyLabel(const std::string& text);
    // The characters that become letters, spaces left out, in order.
    static std::vector<std::string> LetterCharacters(const std::string& text);
    // The direction of piece k when the pieces fly along the eight fixed ones.
    static glm::vec2 FixedPieceDirection(int k);

    // Launchers
    std::vector<Launcher> launchers;
    // Ball
    Engine::Ref<Engine::Transform> ballRoot;
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
    Engine::Ref<Tools::TriggerEmitter> ballTriggerEmitter;
    Engine::Ref<Engine::CircleCollider2D> ballCollider;
    Engine::Ref<Tools::TraceMaker> ballTrace;
    Engine::Ref<Tools::AutoColorTween> ballColorTween;
    Engine::Ref<Engine::SpriteRenderer> ballMainSprite;
    // Ball Explosion
    std::vector<Engine::Ref<Engine::SpriteRenderer>> ballExplosionPieces;
    float explosionForce = 3.0f;
    float explosionDuration = 0.8f;
    bool useRandomDirections = true;
    // Shoot Me Button
    Engine::Ref<Engine::Transform> shootMeButton;
    Engine::Ref<Engine::Collider2D> shootMeButtonCollider;
    Engine::Ref<Engine::TextRenderer> shootMeText;
    std::vector<Engine::Ref<Tools::DroppingText>> droppingTexts;
    std::vector<Engine::Ref<AnimationTrigger>> buttonHitAnimations;
    std::vector<Engine::Ref<AnimationTrigger>> buttonLineExplosions;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    // Localization Support (Optional)
    bool useLocalizedText = false;
    Engine::LocalizedString shootMeLocalizedString;
    Engine::Ref<Tools::DroppingText> letterPrefab;
    Engine::Ref<Engine::Transform> lettersParent;
    // Letter Explosion Settings
    float letterDropDelay = 0.05f;
    // Walls
    std::vector<Engine::Ref<Engine::Collider2D>> wallColliders;
    std::vector<Engine::Ref<Engine::Collider2D>> screenBoundaryColliders;
    // Colors
    Engine::Color idleColor{0.0f, 0.62352943f, 0.85882354f, 1.0f};
    Engine::Color shootingColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Timings
    float failResetDelay = 0.7f;
    float winDelay = 2.0f;
    // Audio
    std::string shootSfx;
    std::string hitSfx;
    std::string explodeSfx;
    std::string buttonHitSfx;

    bool BallLaunched() const { return _ballLaunched; }
    bool IsFailResetInProgress() const { return _isFailResetInProgress; }
    bool HasWon() const { return _hasWon; }
    int CurrentLauncherIndex() const { return _currentLauncherIndex; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Engine::Task<> StartAsync();
    Engine::Task<> GenerateLettersFromLocalizedText();
    void SetLetterAnimations(Tools::DroppingText& letter);
    void CacheExplosionPiecesInitialState();
    void ResetLevel();
    void ResetBallExplosion();
    void StopBall();
    void SetLauncherOutsideColliders(int index, bool enabled);
    void OnLauncherClicked(int index);
    void ShootBall(Launcher& launcher);
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void HandleButtonHit();
    void HandleLauncherHit(int index);
    void HandleWallHit();
    void ExplodeBall();
    void ExplodeLetters();

    std::vector<glm::vec3> _pieceInitialLocalPositions;
    std::vector<glm::quat> _pieceInitialLocalRotations;
    std::vector<glm::vec3> _pieceInitialLocalScales;
    std::vector<Engine::Transform*> _pieceInitialParents;
    bool _ballLaunched = false;
    bool _isFailResetInProgress = false;
    bool _hasWon = false;
    int _currentLauncherIndex = -1;
    // The launcher the ball glides into; -1 when it glides nowhere.
    int _glideTargetIndex = -1;
};

}  // namespace Plumwick::Levels
