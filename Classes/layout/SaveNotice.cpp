#include "layout/SaveNotice.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/LabelTTF.h"

using namespace engine;

namespace {
// The UI kit's value plate, a white pill with the kit's dark outline; its round ends stay
// round when it is stretched.
const char* const kPlate = "ui/plate_value.png";
const Rect kPlateInsets(24, 20, 132, 8);
const char* const kFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kTitleSize = 18;
constexpr float kReasonSize = 17;
constexpr float kHeight = 74;
constexpr float kMaxWidth = 468;    // wide enough to cover a screen's top bar while it is up
constexpr float kSideMargin = 6;
constexpr float kTopMargin = 10;
constexpr float kPadding = 26;      // text from the plate's round ends
constexpr float kSlidePerSecond = 5;
constexpr float kNudgeSeconds = 0.4f;
// The kit's colours: the game-over band's red, the start button's green, the dialogs' ink.
const Color3B kFailureRed(214, 69, 61);
const Color3B kSavedGreen(47, 158, 91);
const Color3B kInk(58, 51, 87);
}  // namespace

SaveNotice* SaveNotice::create() { return createAutoreleased(new SaveNotice(), &SaveNotice::init); }

SaveNotice* SaveNotice::find(Node* screen) {
    if (!screen) return nullptr;
    for (Node* child : screen->getChildren())
        if (auto* notice = dynamic_cast<SaveNotice*>(child)) return notice;
    return nullptr;
}

SaveNotice* SaveNotice::attachTo(Node* screen) {
    if (!screen) return nullptr;
    if (SaveNotice* notice = find(screen)) return notice;
    SaveNotice* notice = create();
    if (notice) screen->addChild(notice, kZOrder);
    return notice;
}

std::string SaveNotice::failureReason(int error) {
    if (error == ENOSPC || error == EROFS || error == EDQUOT) return "the disk is full or read-only";
    std::string reason = error != 0 ? std::strerror(error) : "the disk did not answer";
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

bool SaveNotice::init() {
    if (!Node::init()) return false;
    setName(kName);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    plate_ = Scale9Sprite::create(kPlate, kPlateInsets);
    backing_ = Scale9Sprite::create(kPlate, kPlateInsets);
    title_ = LabelTTF::create("", kFont, kTitleSize);
    reason_ = LabelTTF::create("", kFont, kReasonSize);
    if (!plate_ || !backing_ || !title_ || !reason_) {
        logError("SaveNotice: the notice's picture or font is missing; save failures are only logged");
        return false;
    }
    plate_->setName("saveNoticePlate");
    title_->setName("saveNoticeTitle");
    reason_->setName("saveNoticeReason");
    reason_->setColor(kInk);
    // The kit's plate lets a little of the screen show through; a second one beneath it
    // keeps the title under the notice from reading through the text.
    for (Node* part : {static_cast<Node*>(backing_.get()), static_cast<Node*>(plate_.get()),
                       static_cast<Node*>(title_.get()), static_cast<Node*>(reason_.get())}) {
        part->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(part);
    }
    setVisible(false);
    return true;
}

void SaveNotice::onEnter() {
    Node::onEnter();
    // Opened while writes fail: say so at once, whatever failed before this screen.
    lastError_ = ZephyxDataMgr::instance()->getSaveError();
    if (lastError_ != 0) showFailure();
    scheduleUpdate();
}

void SaveNotice::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void SaveNotice::showFailure() {
    const int error = ZephyxDataMgr::instance()->getSaveError();
    if (isShown() && slide_ > 0) nudge_ = kNudgeSeconds;   // already up: a bounce says "again"
    show(failureTitle(), failureReason(error), true, kFailureSeconds);
}

std::string SaveNotice::getText() const {
    const std::string reason = reason_->getString();
    return title_->getString() + (reason.empty() ? "" : " " + reason);
}

void SaveNotice::show(const std::string& title, const std::string& reason, bool failure, float seconds) {
    title_->setString(title);
    title_->setColor(failure ? kFailureRed : kSavedGreen);
    reason_->setString(reason);
    shownFor_ = seconds;
    setVisible(true);
    placeOnScreen();
}

void SaveNotice::update(float dt) {
    const int error = ZephyxDataMgr::instance()->getSaveError();
    if (error != 0 && lastError_ == 0) showFailure();
    else if (error == 0 && lastError_ != 0) show(kSavedAgainText, "", false, kSavedAgainSeconds);
    lastError_ = error;

    shownFor_ = std::max(0.0f, shownFor_ - dt);
    nudge_ = std::max(0.0f, nudge_ - dt);
    const float target = shownFor_ > 0 ? 1.0f : 0.0f;
    slide_ = target > slide_ ? std::min(target, slide_ + dt * kSlidePerSecond)
                             : std::max(target, slide_ - dt * kSlidePerSecond);
    setVisible(slide_ > 0);
    if (isVisible()) placeOnScreen();
}

void SaveNotice::fitLine(LabelTTF* line, float width) {
    const float w = line->getContentSize().width;
    line->setScale(w > width ? width / w : 1.0f);
}

// Top centre of what the screen shows, in the parent's space, at one design unit per unit
// whatever scale the parent's layout was given.
void SaveNotice::placeOnScreen() {
    Node* parent = getParent();
    if (!parent) return;
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    const float width = std::min(kMaxWidth, visible.width - 2 * kSideMargin);
    plate_->setPreferredSize(Size(width, kHeight));
    backing_->setPreferredSize(Size(width, kHeight));
    const bool twoLines = !reason_->getString().empty();
    title_->setPosition(Vec2(0, twoLines ? 13 : 0));
    reason_->setPosition(Vec2(0, -15));
    fitLine(title_.get(), width - 2 * kPadding);
    fitLine(reason_.get(), width - 2 * kPadding);

    const float bounce = nudge_ > 0 ? 6 * std::sin(nudge_ / kNudgeSeconds * 3.14159265f) : 0;
    const float hiddenLift = (1 - slide_) * (kHeight + kTopMargin);
    const Vec2 screenPoint(origin.x + visible.width / 2,
                           origin.y + visible.height - kTopMargin - kHeight / 2 + hiddenLift - bounce);
    const AffineTransform toScreen = parent->nodeToScreenTransform();
    const float parentScale = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
    setScale(parentScale > 0 ? 1 / parentScale : 1);
    setPosition(toScreen.inverted().apply(screenPoint));
}
