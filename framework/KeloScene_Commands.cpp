/*
 * Parses command text and carries out the commands. A set is run command by command, and each name
 * is looked up in a table of handlers. The onClick, onFling and onTouchDown handlers do no more
 * than store the command on its node, where the touch code finds it. The motion and play handlers
 * look for nodes by tag, starting from the command's node, so the tags must be set before they
 * run.
 */
#include "framework/KeloScene.h"

#include "engine/core/Containers.h"
#include "engine/layout/SubLayout.h"
#include "engine/layout/Timelines.h"
#include "framework/KeloCommandAction.h"
#include "framework/KeloUtil.h"
#include "framework/strutil.h"

#include <algorithm>

using engine::Node;
using engine::Ref;
using engine::Timelines;

namespace {

/// Held, because working on one of them can remove the others.
std::vector<Ref<Node>> taggedNodes(const KeloCommand& command, const std::string& tag) {
    KeloUtil::Nodes found;
    KeloUtil::findAllChildsByTag(command.getNode(), tag, found);
    return {found.begin(), found.end()};
}

} // namespace

KeloCommandSet* KeloScene::parseCommands(const std::string& text, Node* node) {
    std::vector<std::string> errors;
    KeloCommandSet* set = KeloCommandSet::createFromKeloCommandText(text, &errors, node);
    // Errors are only reported; whatever set the parser gave is still returned.
    for (const std::string& error : errors)
        showLog(error);
    return set;
}

void KeloScene::runKeloCommandSet(KeloCommandSet* set) {
    if (!set) {
        showLog("!!! runKeloCommandSet : pCmdSet is null!!");
        return;
    }
    // The loop walks a copy, so that a command which changes the set's list does not upset the
    // iteration.
    for (const auto& command : std::vector(set->getCommands()))
        runKeloCommand(command);
}

void KeloScene::runKeloCommand(KeloCommand* command) {
    // The handlers are virtual, so a call through these pointers reaches a subclass's override. A
    // new command needs a row here, and its name is matched without regard to case.
    static constexpr std::pair<const char*, void (KeloScene::*)(KeloCommand*)> kHandlers[] = {
        {"onClick", &KeloScene::_kelocmd_onclick},         {"onFling", &KeloScene::_kelocmd_onfling},
        {"onTouchDown", &KeloScene::_kelocmd_ontouchdown}, {"tag", &KeloScene::_kelocmd_tag},
        {"motion", &KeloScene::_kelocmd_motion},           {"play", &KeloScene::_kelocmd_play},
        {"removeself", &KeloScene::_kelocmd_removeself},
    };
    if (!command)
        return;
    for (const auto& [name, handler] : kHandlers)
        if (strutil::equalsIgnoreCase(command->getName(), name))
            return (this->*handler)(command);
    showLog("Unknown command : " + command->getName());
}

// An object of another type becomes null, which runKeloCommandSet logs.
void KeloScene::onCallBackRunKeloCommand(engine::Object* object) {
    runKeloCommandSet(dynamic_cast<KeloCommandSet*>(object));
}

// The text is read at each call, so a change under the key takes effect at the next one. A sender
// that is no node, or has no text there, is ignored.
void KeloScene::onMenuItemSector2KeloCommandAction(engine::Object* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (const auto* text = node ? dynamic_cast<engine::String*>(node->userObject(kMenuCommandKey)) : nullptr)
        run(KeloCommandAction::create(this, text->text(), node));
}

void KeloScene::registerTouchableNode(Node* node) {
    if (node)
        node->addTagStr(kTouchableTag);
}

// Arguments of "shop" become the text "@onClick(shop)", so they are parsed as they would be in a
// layout. The handler is called directly, without passing through runKeloCommand.
void KeloScene::registerClickEvent(Node* node, const std::string& arguments) {
    _kelocmd_onclick(KeloCommand::createFromCommandText("@onClick(" + arguments + ")", node));
}

void KeloScene::registerTouchDownEvent(Node* node, const std::string& arguments) {
    _kelocmd_ontouchdown(KeloCommand::createFromCommandText("@onTouchDown(" + arguments + ")", node));
}

void KeloScene::registerFlingEvent(Node* node, const std::string& arguments) {
    _kelocmd_onfling(KeloCommand::createFromCommandText("@onFling(" + arguments + ")", node));
}

// The tag lets the touch search find the node, and the key tells which event the command answers.
// A node keeps one command for each key, so binding it again replaces the earlier one.
void KeloScene::bindCommand(KeloCommand* command, const char* key) {
    if (Node* node = command->getNode()) {
        registerTouchableNode(node);
        node->setUserObject(command, key);
    }
}

void KeloScene::_kelocmd_onclick(KeloCommand* command) {
    bindCommand(command, kClickKey);
}

void KeloScene::_kelocmd_onfling(KeloCommand* command) {
    bindCommand(command, kFlingKey);
}

void KeloScene::_kelocmd_ontouchdown(KeloCommand* command) {
    bindCommand(command, kTouchDownKey);
}

void KeloScene::_kelocmd_tag(KeloCommand* command) {
    // Each argument is a tag of its own, and the scene itself is left untagged.
    if (Node* node = command->getNode(); node && node != this)
        for (const std::string& tag : command->getArguments())
            node->addTagStr(tag);
}

void KeloScene::_kelocmd_motion(KeloCommand* command) {
    const KeloCommand::Arguments& arguments = command->getArguments();
    if (arguments.size() < 2)
        return;
    // "door#open" splits into the file "door" and the timeline "open". Without a '#' the position
    // is npos, so substr takes the whole text as the file and the timeline stays empty.
    const size_t hash = arguments[0].find('#');
    const std::string file = arguments[0].substr(0, hash);
    const std::string timeline = hash == std::string::npos ? "" : arguments[0].substr(hash + 1);

    // A missing timeline is reported only if the command named one. A motion that is refused
    // because it is already in use is logged as "not exist", like an unreadable one.
    for (const auto& node : taggedNodes(*command, arguments[1])) {
        const std::optional<int> result = bindMotion(*node, file, timeline);
        if (!result)
            showLog(arguments[0] + " : not exist");
        else if (*result == Timelines::kNotOneNode)
            showLog(file + " motion map failed");
        else if (*result == Timelines::kNoSuchTimeline && !timeline.empty())
            showLog(file + " has no \"" + timeline + "\" timeline");
    }
}

std::optional<int> KeloScene::bindMotion(Node& node, const std::string& file, const std::string& timeline) {
    // The motion's own commands, as it is read or as it starts, may ask for it again, which would never end.
    if (std::ranges::count(m_motionsInUse, file) > 0)
        return std::nullopt;
    m_motionsInUse.push_back(file);
    std::optional<int> result;
    // Read anew for each node, which takes the timelines for its own.
    if (Node* motion = loadLayoutFile(file)) {
        // The timelines are held before the motion is emptied, since they are all that is kept of
        // it. A motion without any counts as kNotOneNode, which leaves the empty result for one
        // that could not be read.
        const Ref<Timelines> timelines = Timelines::of(motion);
        motion->stopAll();
        motion->removeAll();
        result = timelines ? timelines->bindTo(&node, timeline) : Timelines::kNotOneNode;
    }
    m_motionsInUse.pop_back();
    return result;
}

void KeloScene::_kelocmd_play(KeloCommand* command) {
    const KeloCommand::Arguments& arguments = command->getArguments();
    if (arguments.empty()) {
        showLog("error: play has no params. ex) play(tag,[timeline name]) ");
        return;
    }
    // With no second argument each node plays the first of its own timelines, so the choice can
    // differ between them. Nodes without timelines are skipped.
    const std::string timeline = arguments.size() > 1 ? arguments[1] : "";
    for (const auto& node : taggedNodes(*command, arguments[0])) {
        Timelines* timelines = Timelines::of(node);
        if (timelines && !timelines->names().empty())
            timelines->play(timeline.empty() ? timelines->names().front() : timeline);
    }
}

void KeloScene::_kelocmd_removeself(KeloCommand* command) {
    Node* node = command->getNode();
    if (!node)
        return;
    // A node directly inside a SubLayout is removed together with that holder, which would
    // otherwise stay behind in the tree.
    auto* holder = dynamic_cast<engine::SubLayout*>(node->getParent());
    (holder ? holder : node)->detach();
}
