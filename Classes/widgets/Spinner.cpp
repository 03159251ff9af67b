/*
 * Shows a looping animation with an optional message and percentage, and blocks touches meanwhile.
 * On entering the stage the spinner becomes the delegate of its own timelines, hides both labels
 * and adds the blocker as its child, so `stop` takes everything away by detaching one node.
 */
#include "Classes/widgets/Spinner.h"

#include "Classes/widgets/TouchConsumeLayer.h"
#include "engine/layout/Layout.h"
#include "platform/Nodes.h"
#include "platform/Utils.h"

namespace {

void show(engine::Label* label, const std::string& text) {
    nodes::write(label, text);
    // The labels start hidden, so writing the text alone would show nothing. A text set before the
    // spinner enters the stage is hidden again by `onEnterStage`.
    nodes::show(label, true);
}

} // namespace

Spinner* Spinner::showOn(engine::Node* parent, int z) {
    auto* spinner = engine::readLayoutAs<Spinner>("ui/ui_spinner.lyti");
    parent->add(spinner, z);
    return spinner;
}

void Spinner::setMessage(const std::string& text) {
    show(m_messageLabel, text);
}

void Spinner::setPercent(float percent) {
    // The number is written unscaled, so half way is 50 and not 0.5.
    show(m_percentLabel, Utils::to_string(percent) + "%");
}

void Spinner::stop() {
    stopActions();
    detach();
}

void Spinner::bindLayout(engine::Bindings& b) {
    b.member("m_percentLabel", m_percentLabel);
    b.member("m_messageLabel", m_messageLabel);
}

void Spinner::onEnterStage() {
    Node::onEnterStage();
    if (auto* timelines = engine::Timelines::of(this))
        timelines->setDelegate(this);
    nodes::show(m_percentLabel, false);
    nodes::show(m_messageLabel, false);
    add(engine::create<TouchConsumeLayer>());
}

void Spinner::completedAnimationSequenceNamed(const std::string& name) {
    // Playing the timeline that has just ended is what makes the animation loop.
    engine::Timelines::playOn(this, name);
}
