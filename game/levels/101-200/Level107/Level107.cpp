/*
 * Runs a level in which a ball is shot from launcher to launcher until it hits the button. Start
 * makes the letters of the button's text, saves the pose of the explosion pieces and hooks up the
 * input, and ResetLevel then sets up a fresh attempt, at the beginning and again after a miss. A
 * click shoots the ball, and what its trigger enters decides the rest: the button wins, another
 * launcher catches the ball with a short glide, anything else blows it up and leads to a delayed
 * reset. The flags for launched, failing and won, together with the current launcher index, keep
 * clicks and contacts out of turn from having an effect.
 */
#include "game/levels/101-200/Level107/Level107.h"

#include <cmath>
#include <exception>
#include <iostream>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/Localization.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/text/DroppingText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float LETTER_OFFSET_X = 0.2f;
constexpr float LETTER_FALL_MIN = -3.2f;
constexpr float LETTER_FALL_MAX = -3.0f;
constexpr float LETTER_TURN_DEGREES = 20.0f;
constexpr float PIECE_TURN_DEGREES = 360.0f;
// A vector shorter than this is treated as having no direction, which avoids dividing by a length
// near zero.
constexpr float MIN_LENGTH = 0.00001f;
constexpr char32_t SPACE = U' ';

// The quaternion constructor takes w first, so this is the identity.
const glm::quat NO_ROTATION(1.0f, 0.0f, 0.0f, 0.0f);

// Switches the collider alone, not its scene object, and skips a reference that is empty.
void SetActive(Engine::Collider2D* collider, bool enabled) {
    if (collider != nullptr) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

// Goes through code points rather than bytes, so a letter of several bytes stays whole between its
// opening and closing format. In "AB C" the three letters are wrapped one by one and the space
// stays bare.
std::string Level107::TrickyLabel(const std::string& text) {
    std::string label;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        const std::string one = Engine::Utf8::Encode(std::u32string(1, character));
        label += character == SPACE ? one : LABEL_STYLE_FORMAT_OPEN + one + LABEL_STYLE_FORMAT_CLOSE;
    }
    return label;
}

// Leaves out the same character as TrickyLabel leaves bare, so the n-th entry here is the n-th
// wrapped character there: "AB C" gives A, B, C. Only the plain space is dropped; a line break
// would count as a letter.
std::vector<std::string> Level107::LetterCharacters(const std::string& text) {
    std::vector<std::string> letters;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        if (character != SPACE) {
            letters.push_back(Engine::Utf8::Encode(std::u32string(1, character)));
        }
    }
    return letters;
}

// The diagonals use 0.7071, about one over the square root of two, so the eight directions are
// equally long and pieces fly equally far. The ninth piece, k = 8, starts over at the first
// direction. k must not be negative, as the remainder would be too.
glm::vec2 Level107::FixedPieceDirection(int k) {
    static const glm::vec2 directions[] = {{1.0f, 0.0f},        {-1.0f, 0.0f},       {0.0f, 1.0f},
                                           {0.0f, -1.0f},       {0.7071f, 0.7071f},  {-0.7071f, 0.7071f},
                                           {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
    return directions[k % 8];
}

void Level107::Start() {
    // Start returns without waiting for the text, so the launchers answer clicks only once the
    // task has added its listeners.
    StartAsync().Forget();
}

// The order matters: ResetLevel walks the letters and restores the pieces from their saved pose,
// so both have to be ready before it runs.
Engine::Task<> Level107::StartAsync() {
    const Engine::Ref<Level107> self(this);
    try {
        if (useLocalizedText && !shootMeLocalizedString.IsEmpty()) {
            co_await GenerateLettersFromLocalizedText();
            // The level may have been destroyed during the wait. The reference tells, and no
            // member may be touched before it has been asked.
            if (self.Get() == nullptr) {
                co_return;
            }
        }
        CacheExplosionPiecesInitialState();
        for (size_t i = 0; i < launchers.size(); ++i) {
            if (Tools::Toucher* toucher = launchers[i].launcherToucher.Get()) {
                // Copied into the listener, so each toucher keeps reporting the number of its own
                // launcher.
                const int index = static_cast<int>(i);
                Keep(toucher->onClick.Listen([this, index] { OnLauncherClicked(index); }));
            }
        }
        SetLauncherOutsideColliders(0, false);
        if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
            Listen(emitter->onTriggerEnter2D, &Level107::OnBallTriggerEnter);
            // Stays off until a shot, so a ball resting in its launcher reports no contacts.
            emitter->SetEnabled(false);
        }
        ResetLevel();
    } catch (const std::exception& error) {
        std::cout << LogInfo("Level107", "Start", error.what()).ToString() << std::endl;
        // Rethrown after logging, so the task still ends as failed rather than as finished.
        throw;
    }
}

// The glide in HandleLauncherHit ends in a handler that uses a plain this, so it must not go on
// running once the level is switched off.
void Level107::OnDisable() {
    if (Engine::Transform* ball = ballRoot.Get()) {
        Engine::Tweens::Kill(*ball);
    }
}

Engine::Task<> Level107::GenerateLettersFromLocalizedText() {
    Tools::DroppingText* prefab = letterPrefab.Get();
    Engine::Transform* parent = lettersParent.Get();
    // Without a prefab or a parent the label and the existing letters are left as they are.
    if (prefab == nullptr || parent == nullptr) {
        co_return;
    }
    const Engine::Ref<Level107> self(this);
    std::string text = co_await shootMeLocalizedString.GetLocalizedStringAsync();
    if (self.Get() == nullptr) {
        co_return;
    }
    // Right to left the label is shaped and turned first, so each letter is the one shown there.
    if (LocalizationHelper::IsCurrentLanguageRTL()) {
        text = KerboStudio::LocalizationExtensions::FontLocalizer::GetRightToLeftFixedText(text);
    }
    if (Engine::TextRenderer* label = shootMeText.Get()) {
        KerboStudio::LocalizationExtensions::FontLocalizer::UpdateFontInfo(
            *label, Engine::Localization::SelectedLocale());
        // The label and the falling letters are made from the same text, after any right-to-left
        // shaping, so their characters agree.
        label->SetText(TrickyLabel(text));
    }

    droppingTexts.clear();
    // Detaching the last child is what lowers the count, so the loop ends no matter when Destroy
    // removes the object. Every child goes, so the prefab must not be kept under this parent: it
    // is copied below.
    while (parent->ChildCount() > 0) {
        Engine::Transform& child = parent->GetChild(parent->ChildCount() - 1);
        child.SetParent(nullptr, true);
        Engine::Destroy(child.GetSceneObject());
    }
    const std::vector<std::string> letters = LetterCharacters(text);
    for (size_t n = 0; n < letters.size(); ++n) {
        Tools::DroppingText& letter = Engine::Instantiate(*prefab, parent);
        letter.GetSceneObject().SetName("Letter_" + letters[n] + "_" + std::to_string(n));
        // Shows the copy even if the prefab itself is kept inactive.
        letter.GetSceneObject().SetActive(true);
        if (Engine::TextRenderer* letterText = letter.WorldText.Get()) {
            letterText->SetText(letters[n]);
        }
        SetLetterAnimations(letter);
        droppingTexts.emplace_back(&letter);
    }

    Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get();
    Engine::TextRenderer* label = shootMeText.Get();
    if (setter != nullptr && label != nullptr) {
        // The letters are added in reading order, and only then is the setter initialized with the
        // label, whose text was set above.
        for (const Engine::Ref<Tools::DroppingText>& letter : droppingTexts) {
            setter->AddDefaultConfigWithText(letter->WorldText, 1.0f);
        }
        setter->Initialize(*label);
    }
}

// Draws a new end pose: up to 0.2 to either side, between 3.0 and 3.2 down, turned by up to 20
// degrees either way. ResetLevel calls it again, so the letters fall differently in each attempt.
void Level107::SetLetterAnimations(Tools::DroppingText& letter) {
    const glm::vec3 target{Engine::Random::Range(-LETTER_OFFSET_X, LETTER_OFFSET_X),
                           Engine::Random::Range(LETTER_FALL_MIN, LETTER_FALL_MAX), 0.0f};
    const glm::vec3 rotation{0.0f, 0.0f, Engine::Random::Range(-LETTER_TURN_DEGREES, LETTER_TURN_DEGREES)};
    letter.SetAnimations(target, rotation);
}

// Keeps four lists that run parallel to ballExplosionPieces. It has to run before the first
// ExplodeBall, which takes the pieces off their parents and moves them.
void Level107::CacheExplosionPiecesInitialState() {
    _pieceInitialLocalPositions.clear();
    _pieceInitialLocalRotations.clear();
    _pieceInitialLocalScales.clear();
    _pieceInitialParents.clear();
    for (const Engine::Ref<Engine::SpriteRenderer>& piece : ballExplosionPieces) {
        Engine::SpriteRenderer* sprite = piece.Get();
        if (sprite == nullptr) {
            // A missing piece still gets an entry in each list. Otherwise, with piece 1 of three
            // missing, piece 2 would be restored from the wrong index.
            _pieceInitialLocalPositions.emplace_back(0.0f);
            _pieceInitialLocalRotations.push_back(NO_ROTATION);
            _pieceInitialLocalScales.emplace_back(1.0f);
            _pieceInitialParents.push_back(nullptr);
            continue;
        }
        Engine::Transform& transform = sprite->GetTransform();
        _pieceInitialLocalPositions.push_back(transform.LocalPosition());
        _pieceInitialLocalRotations.push_back(transform.LocalRotation());
        _pieceInitialLocalScales.push_back(transform.LocalScale());
        _pieceInitialParents.push_back(transform.Parent());
        sprite->GetSceneObject().SetActive(false);
    }
}

// A kinematic body ignores forces but goes on moving at the velocity it has, so both speeds are
// set to zero before the switch.
void Level107::StopBall() {
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

// An index outside the list is ignored, so ResetLevel can ask for launchers 0 and 1 even when
// there are fewer.
void Level107::SetLauncherOutsideColliders(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(launchers.size())) {
        return;
    }
    for (const Engine::Ref<Engine::Collider2D>& collider :
         launchers[static_cast<size_t>(index)].outsideColliders) {
        SetActive(collider.Get(), enabled);
    }
}

void Level107::ResetLevel() {
    _ballLaunched = false;
    _isFailResetInProgress = false;
    _hasWon = false;
    _currentLauncherIndex = 0;
    // -1 stands for no glide under way; HandleLauncherHit compares real indices with it.
    _glideTargetIndex = -1;

    StopBall();
    if (Engine::Transform* ball = ballRoot.Get(); ball != nullptr && !launchers.empty()) {
        if (Engine::Transform* start = launchers.front().ballStartPosition.Get()) {
            // As a child of the start point the ball moves along while the launcher is aimed. Only
            // x and y are then taken from that point; the depth is the ball's own.
            ball->SetParent(start, true);
            const glm::vec3 point = start->Position();
            ball->SetPosition({point.x, point.y, BALL_Z});
        }
    }
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->DisableAllTraces();
        trace->SetEnabled(false);
    }
    if (Tools::AutoColorTween* color = ballColorTween.Get()) {
        color->ChangeInitialColor(idleColor, true);
    }
    if (Engine::CircleCollider2D* collider = ballCollider.Get()) {
        collider->SetIsTrigger(false);
    }
    if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
        emitter->SetEnabled(false);
    }
    ResetBallExplosion();

    for (size_t i = 0; i < launchers.size(); ++i) {
        Launcher& launcher = launchers[i];
        // Only the first launcher holds the ball and answers clicks, while the aim of every
        // launcher is switched on.
        launcher.hasBall = i == 0;
        if (Tools::Toucher* toucher = launcher.launcherToucher.Get()) {
            toucher->isActive = i == 0;
        }
        if (Tools::Rotator* rotator = launcher.aimRotator.Get()) {
            rotator->isActive = true;
        }
    }
    SetLauncherOutsideColliders(0, false);
    SetLauncherOutsideColliders(1, true);

    if (Engine::TextRenderer* label = shootMeText.Get()) {
        label->SetEnabled(true);
    }
    Engine::Transform* button = shootMeButton.Get();
    for (const Engine::Ref<Tools::DroppingText>& letterRef : droppingTexts) {
        Tools::DroppingText* letter = letterRef.Get();
        if (letter == nullptr) {
            continue;
        }
        Engine::Transform& transform = letter->GetTransform();
        // Running tweens are stopped before the pose is written, or they would go on overwriting
        // it.
        Engine::Tweens::Kill(transform);
        if (Engine::Transform* point = letter->DroppingTextPoint.Get()) {
            Engine::Tweens::Kill(*point);
            // The point is put back under its letter first, because the zero position and rotation
            // below count from the parent.
            point->SetParent(&transform, false);
            point->SetLocalPosition(glm::vec3(0.0f));
            point->SetLocalRotation(NO_ROTATION);
        }
        if (button != nullptr) {
            transform.SetParent(button, false);
            transform.SetLocalPosition(glm::vec3(0.0f));
            transform.SetLocalRotation(NO_ROTATION);
            transform.SetLocalScale(glm::vec3(1.0f));
        }
        letter->GetSceneObject().SetActive(true);
        SetLetterAnimations(*letter);
    }
}

void Level107::ResetBallExplosion() {
    if (Engine::SpriteRenderer* sprite = ballMainSprite.Get()) {
        sprite->SetEnabled(true);
    }
    // Bounded by the saved lists too, so nothing is restored from an entry that was not cached.
    for (size_t k = 0; k < ballExplosionPieces.size() && k < _pieceInitialParents.size(); ++k) {
        Engine::SpriteRenderer* piece = ballExplosionPieces[k].Get();
        if (piece == nullptr) {
            continue;
        }
        Engine::Transform& transform = piece->GetTransform();
        // The explosion moves and turns the transform but fades the sprite, so tweens on both are
        // stopped. A reset can therefore come before the explosion has ended.
        Engine::Tweens::Kill(transform);
        Engine::Tweens::Kill(*piece);
        // The parent comes first: the saved position, rotation and scale are local to it.
        transform.SetParent(_pieceInitialParents[k], false);
        transform.SetLocalPosition(_pieceInitialLocalPositions[k]);
        transform.SetLocalRotation(_pieceInitialLocalRotations[k]);
        transform.SetLocalScale(_pieceInitialLocalScales[k]);
        Engine::Color color = piece->GetColor();
        // The fade leaves the piece transparent, wholly or in part, and the next explosion fades
        // from the alpha set here.
        color.a = 1.0f;
        piece->SetColor(color);
        piece->GetSceneObject().SetActive(false);
    }
}

// Clicks count only while the ball rests: not in flight or gliding, where _ballLaunched is still
// set, nor after a miss or a win.
void Level107::OnLauncherClicked(int index) {
    if (_ballLaunched || _isFailResetInProgress || _hasWon) {
        return;
    }
    Launcher& launcher = launchers[static_cast<size_t>(index)];
    if (launcher.hasBall && index == _currentLauncherIndex) {
        ShootBall(launcher);
    }
}

void Level107::ShootBall(Launcher& launcher) {
    _ballLaunched = true;
    launcher.hasBall = false;
    if (Tools::Toucher* toucher = launcher.launcherToucher.Get()) {
        toucher->isActive = false;
    }
    Engine::Transform* ball = ballRoot.Get();
    // Straight up is used when the shoot point or the ball is missing.
    glm::vec2 direction{0.0f, 1.0f};
    if (Engine::Transform* point = launcher.shootPoint.Get(); point != nullptr && ball != nullptr) {
        const glm::vec3 along = point->Position() - ball->Position();
        const float length = glm::length(along);
        // Scaling to length 1 makes the speed depend on shootForce and not on how far off the
        // point is. Ball and point should share the same depth, since z is dropped only
        // afterwards: an offset of (0, 3, 4) would leave (0, 0.6), or 60 percent of the force.
        const glm::vec3 unit = length < MIN_LENGTH ? glm::vec3(0.0f) : along / length;
        direction = {unit.x, unit.y};
    }
    if (ball != nullptr) {
        // Taken off the launcher before physics moves it, so turning the launcher can no longer
        // carry the ball along.
        ball->SetParent(nullptr, true);
    }
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetVelocity(direction * launcher.shootForce);
    }
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(true);
    }
    if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
        emitter->SetEnabled(true);
    }
    if (Engine::CircleCollider2D* collider = ballCollider.Get()) {
        // In flight the ball reports what it touches instead of bouncing off it. The emitter is
        // already on at this point, ready for the first contact.
        collider->SetIsTrigger(true);
    }
    if (Tools::AutoColorTween* color = ballColorTween.Get()) {
        color->PlayColorTween(shootingColor, COLOR_SECONDS);
    }
    Kit::PlaySoundOnce(shootSfx);
    PlayHaptic(HapticPresetType::RigidImpact);
}

// The order of the tests sets the priority: button, then another launcher, then wall. The launcher
// that fired is passed over in the loop, so touching its colliders counts as a wall. That is why
// its outside colliders are switched off while it holds the ball.
void Level107::OnBallTriggerEnter(Engine::Collider2D& other) {
    if (!_ballLaunched || _isFailResetInProgress || _hasWon) {
        return;
    }
    if (&other == shootMeButtonCollider.Get()) {
        HandleButtonHit();
        return;
    }
    for (size_t i = 0; i < launchers.size(); ++i) {
        const Launcher& launcher = launchers[i];
        const bool isLauncher =
            &other == launcher.launcherCollider.Get() ||
            (!launcher.launcherTag.empty() && other.GetSceneObject().CompareTag(launcher.launcherTag));
        if (isLauncher && static_cast<int>(i) != _currentLauncherIndex) {
            HandleLauncherHit(static_cast<int>(i));
            return;
        }
    }
    HandleWallHit();
}

void Level107::HandleButtonHit() {
    if (_hasWon) {
        return;
    }
    // Set before anything else, so contacts and clicks during the closing effects are turned away.
    _hasWon = true;
    StopBall();
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(false);
    }
    for (const Engine::Ref<AnimationTrigger>& animation : buttonHitAnimations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
    for (const Engine::Ref<AnimationTrigger>& animation : buttonLineExplosions) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
    ExplodeBall();
    if (Engine::TextRenderer* label = shootMeText.Get()) {
        // The whole label is hidden just before the single letters begin to drop in its place.
        label->SetEnabled(false);
    }
    ExplodeLetters();
    Kit::PlaySoundOnce(buttonHitSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    Win(0.5f, winDelay);
}

// Starts the catch and leaves _ballLaunched set, so the ball cannot be shot again in mid-glide.
// The handler at the end of the glide is what hands the ball over to the new launcher.
void Level107::HandleLauncherHit(int index) {
    // Stopping the ball ends its contacts, so the launcher it glides into is entered once more.
    if (index == _glideTargetIndex) {
        return;
    }
    _glideTargetIndex = index;
    const int previous = _currentLauncherIndex;
    Launcher& target = launchers[static_cast<size_t>(index)];
    StopBall();
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(false);
    }
    Engine::Transform* ball = ballRoot.Get();
    if (Engine::Transform* start = target.ballStartPosition.Get(); start != nullptr && ball != nullptr) {
        const glm::vec3 point = start->Position();
        // The start point may be gone by the end of the glide, so the handler keeps a reference it
        // can test.
        const Engine::Ref<Engine::Transform> startRef(start);
        Engine::TransformTweens::Move(*ball, {point.x, point.y, BALL_Z}, GLIDE_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this, previous, index, startRef] {
                // Looked up again by index, so the handler does not hold a reference into the list
                // across the glide.
                Launcher& caught = launchers[static_cast<size_t>(index)];
                if (Engine::Transform* ballTransform = ballRoot.Get(); ballTransform != nullptr && startRef) {
                    ballTransform->SetParent(startRef.Get(), true);
                    ballTransform->SetLocalPosition({0.0f, 0.0f, BALL_Z});
                }
                if (previous >= 0 && previous < static_cast<int>(launchers.size())) {
                    if (Tools::Toucher* toucher =
                            launchers[static_cast<size_t>(previous)].launcherToucher.Get()) {
                        toucher->isActive = false;
                    }
                }
                // The launcher left behind gets its outside colliders back, and the new one loses
                // them so that the next shot can get out.
                SetLauncherOutsideColliders(previous, true);
                SetLauncherOutsideColliders(index, false);
                caught.hasBall = true;
                _currentLauncherIndex = index;
                _glideTargetIndex = -1;
                // Cleared together with the new index and hasBall, the conditions
                // OnLauncherClicked checks before the next shot.
                _ballLaunched = false;
                if (Tools::Toucher* toucher = caught.launcherToucher.Get()) {
                    toucher->isActive = true;
                }
                if (Tools::AutoColorTween* color = ballColorTween.Get()) {
                    color->PlayColorTweenBackward(false, COLOR_SECONDS);
                }
                // Undoes the flight settings of ShootBall: the emitter goes quiet and the collider
                // is solid again.
                if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
                    emitter->SetEnabled(false);
                }
                if (Engine::CircleCollider2D* collider = ballCollider.Get()) {
                    collider->SetIsTrigger(false);
                }
            });
    }
    Kit::PlaySoundOnce(hitSfx);
    PlayHaptic(HapticPresetType::Success);
}

void Level107::HandleWallHit() {
    if (_isFailResetInProgress || _hasWon) {
        return;
    }
    // Blocks further contacts and clicks until ResetLevel clears it, so one miss cannot start two
    // resets.
    _isFailResetInProgress = true;
    StopBall();
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(false);
    }
    ExplodeBall();
    Kit::PlaySoundOnce(explodeSfx);
    PlayHaptic(HapticPresetType::Warning);
    // The level may be destroyed before the delay has passed, so the call holds a reference and
    // does nothing if it is empty.
    const Engine::Ref<Level107> self(this);
    Engine::Tweens::DelayedCall(
        failResetDelay,
        [self] {
            if (Level107* level = self.Get()) {
                level->ResetLevel();
            }
        },
        true);
}

// Serves both the miss and the win. It only hides the ball's sprite and sends the pieces out;
// ResetBallExplosion brings them back.
void Level107::ExplodeBall() {
    if (ballRoot.Get() == nullptr) {
        return;
    }
    if (Engine::CircleCollider2D* collider = ballCollider.Get()) {
        collider->SetIsTrigger(false);
    }
    if (Engine::SpriteRenderer* sprite = ballMainSprite.Get()) {
        sprite->SetEnabled(false);
    }
    for (size_t k = 0; k < ballExplosionPieces.size(); ++k) {
        Engine::SpriteRenderer* piece = ballExplosionPieces[k].Get();
        if (piece == nullptr) {
            continue;
        }
        Engine::Transform& transform = piece->GetTransform();
        // Detached with its place in the world kept, so the piece flies from where the ball is and
        // no longer depends on the ball's object.
        transform.SetParent(nullptr, true);
        piece->GetSceneObject().SetActive(true);
        glm::vec2 direction = FixedPieceDirection(static_cast<int>(k));
        if (useRandomDirections) {
            const glm::vec2 random = Engine::Random::InsideUnitCircle();
            const float length = glm::length(random);
            // A random point in the circle may lie near its centre, so it is stretched to length
            // 1. With either kind of direction the piece then travels the full explosionForce.
            direction = length < MIN_LENGTH ? glm::vec2(0.0f) : random / length;
        }
        // Piece 2 has the direction (0, 1), so with a force of 2 it ends 2 units above its
        // starting point.
        const glm::vec3 end = transform.Position() + glm::vec3(direction * explosionForce, 0.0f);
        const float turn = Engine::Random::Range(-PIECE_TURN_DEGREES, PIECE_TURN_DEGREES);
        Engine::Sequence sequence = Engine::Tweens::CreateSequence();
        // Tied to the transform, so that the Kill in ResetBallExplosion finds the sequence as
        // well.
        sequence.SetTarget(transform);
        // The pieces leave one after another: the first at once, the third after two staggers.
        sequence.SetDelay(static_cast<float>(k) * PIECE_STAGGER_SECONDS);
        sequence.Append(
            Engine::TransformTweens::Move(transform, end, explosionDuration).SetEase(Engine::Ease::OutQuad));
        // Joined, so turn and fade run along with the move. The mode allows turns beyond half a
        // circle: 270 degrees goes three quarters round instead of a quarter the other way.
        sequence.Join(Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, turn}, explosionDuration,
                                                      Engine::RotateMode::FastBeyond360));
        sequence.Join(Engine::RendererTweens::Fade(*piece, 0.0f, explosionDuration));
        const Engine::Ref<Engine::SpriteRenderer> pieceRef(piece);
        sequence.OnComplete([pieceRef] {
            if (Engine::SpriteRenderer* alive = pieceRef.Get()) {
                // Hidden at the end, and still off its parent until the next reset.
                alive->GetSceneObject().SetActive(false);
            }
        });
    }
}

void Level107::ExplodeLetters() {
    for (size_t k = 0; k < droppingTexts.size(); ++k) {
        // The reference is copied for the delayed call, because the letter may be gone when its
        // turn comes. With a letterDropDelay of 0.1 the third letter falls after 0.2 seconds.
        const Engine::Ref<Tools::DroppingText> letter = droppingTexts[k];
        ExtensionMethods::WaitAndDo(*this, static_cast<float>(k) * letterDropDelay, [letter] {
            if (Tools::DroppingText* alive = letter.Get()) {
                alive->DropText();
            }
        });
    }
}

}  // namespace Plumwick::Levels
