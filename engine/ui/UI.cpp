#include "engine/ui/UI.h"

#include "engine/app/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

void UI::Install() {
    // The keyboard is process-wide; a new boot starts with it hidden.
    TouchScreenKeyboard::Reset();
    // After pointer routing, so a selectable's own press handling has run first.
    FrameLoop::AddHook(FrameStage::Input, [] { detail::UiEventPass::Run(); });
    // After the tweens, so rects see this frame's moves before drawing.
    FrameLoop::AddHook(FrameStage::Tweens, [] { UiFrame::Run(); });
    DrawList::SetExternalSource(
        [](std::vector<DrawList::ExternalBatch>& batches) { UiDraw::CollectBatches(batches); });
}

}  // namespace Engine
