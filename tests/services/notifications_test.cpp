/*
 * Checks the local notifications from both ends: those a test builds in code and those a
 * NotificationBuilder in a scene schedules by itself. Both end up in notifications.json in the
 * data folder, which Scheduled reads back. The scene builder also leaves a BuildNotify_ preference
 * with its id, and that mark decides whether a later run schedules again. Times are exact
 * milliseconds counted from the stepped host's fixed start.
 */
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "platform/native/local_notifier.h"
#include "services/notifications/native_notifications.h"
#include "services/notifications/notification_builder.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using testing::HasSubstr;

// The stepped host's date: noon on Sunday 1 June 2025, UTC, which is also its local time.
constexpr int64_t kStartMillis = 1'748'779'200'000;
constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute, kDay = 24 * kHour;

// A plug-in that refuses whatever it is sent.
class BrokenNotifier final : public NativeClass {
 public:
  NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>&) override {
    throw std::runtime_error(std::string(method) + " failed");
  }
};

class NotificationsTest : public GameTest {
 protected:
  // Quiet holds the given builder, or nothing when none is given. The file stays for the whole
  // test, so RestartGame("Quiet") runs the same builder again.
  void Start(Platform platform = Platform::Android, std::string_view builder = {}) {
    host().settings().platform = platform;
    AddScene("Quiet", builder.empty() ? "objects: []" : builder);
    AddScene("Other", "objects: []");
    StartGame("Quiet");
  }

  // With no file yet the answer is an empty array, so a test can ask for emptiness whether the
  // list was cleared or never written.
  static Json Scheduled() {
    const std::string path = Device::data_folder() + "/notifications.json";
    return Files::Exists(path) ? Json::Parse(Files::Read(path)) : Json::Array();
  }
};

// The targetTime of 600 is minutes after midnight, so 10:00, while repeatRate is in milliseconds:
// 86400000 is one day. Russian stands first, so getting the English title shows that the language
// was matched and not just the first text taken.
constexpr std::string_view kDailyBuilder = R"(
objects:
  - name: Reminder
    components:
      NotificationBuilder:
        info: {id: 7, targetTime: 600, repeatRate: 86400000}
        localizedText:
          - {lang: Russian, title: Привет, message: Брюло ждут}
          - {lang: English, title: Hello, message: The Brulos are waiting}
)";

TEST_F(NotificationsTest, ABuilderSendsItsWholeRecordToThePlugIn) {
  Start();
  // Compared in whole seconds, so a clock up to 999 milliseconds past noon still passes.
  ASSERT_EQ(Device::utc_milliseconds() / 1000, kStartMillis / 1000);
  NativeNotifications::Builder(7, "Title", "Message").DelaySeconds(10).Build();
  const Json list = Scheduled();
  ASSERT_EQ(list.items().size(), 1u);
  const Json& sent = list.items()[0];
  EXPECT_EQ(sent.keys().size(), 12u);
  EXPECT_EQ(sent["id"].AsInteger(), 7);
  // The clock is read again after Build, so this holds only while no time passes between the two.
  // No frame may run in between.
  EXPECT_EQ(sent["targetTime"].AsInteger(), Device::utc_milliseconds() + 10'000);
  EXPECT_EQ(sent["repeatRate"].AsInteger(), 0);
  EXPECT_EQ(sent["sound"].AsInteger(), 1);
  EXPECT_EQ(sent["visibleIcon"].AsInteger(), 1);
  EXPECT_EQ(sent["backgroundName"].AsString(), "zuv_style_1");
  EXPECT_EQ(sent["smallIconName"].AsString(), "ic_notify_small_gamepad");
  EXPECT_EQ(sent["styleName"].AsString(), "zuv_notification_default");
  EXPECT_THAT(NativeNotifications::GetAllNotifications(), HasSubstr("#7 Title | Message"));
  EXPECT_EQ(Preferences::GetInt("ObsoleteNotifications"), 1);

  NativeNotifications::Builder(8, "", "").Build();
  // Taking the error is also what keeps the fixture's destructor from failing the test over it.
  EXPECT_EQ(TakeErrors().size(), 1u);  // No target time.
  NativeNotifications::CancelById(7);
  // Empty after cancelling only 7, so the refused 8 never got into the list either.
  EXPECT_TRUE(Scheduled().items().empty());
}

TEST_F(NotificationsTest, TimesAreCountedInUtcMilliseconds) {
  Start();
  using Day = NativeNotifications::DayOfWeek;
  struct Case {
    Day day;
    int hours, minutes;
    int64_t expected;
  };
  // The host starts at noon, so twelve hours back is the midnight that began Sunday:
  // 1'748'736'000'000.
  const int64_t midnight = kStartMillis - 12 * kHour;
  // Each expected time is one minute after the one asked for: Sunday 9:30 gives 9:31 of the same
  // day, though noon has already come, and Saturday 0:00 gives six days and one minute after
  // midnight.
  for (const Case& each : {Case{Day::Sunday, 9, 30, midnight + 9 * kHour + 31 * kMinute},  // today, already past
                           Case{Day::Monday, 9, 30, midnight + kDay + 9 * kHour + 31 * kMinute},
                           Case{Day::Saturday, 0, 0, midnight + 6 * kDay + kMinute}}) {
    NativeNotifications::Builder builder;
    EXPECT_EQ(builder.TargetTime(each.day, each.hours, each.minutes).targetTime, each.expected);
  }
  EXPECT_EQ(NativeNotifications::Builder().RepeatDays(1).repeatRate, 86'400'000);
}

TEST_F(NotificationsTest, TheSceneBuilderSchedulesTomorrowInThePlayersLanguageOnceEvenAfterItsSceneHasGone) {
  Start(Platform::Android, kDailyBuilder);
  RunSeconds(1);
  // Replaces the builder's scene after one second; the notification must still be in the list at
  // the end.
  ASSERT_TRUE(LoadScene("objects: []"));
  RunSeconds(2.5f);
  const Json list = Scheduled();
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0]["title"].AsString(), "Hello");
  // Twelve hours from noon reach midnight, and 600 minutes more make it Monday at 10:00.
  EXPECT_EQ(list.items()[0]["targetTime"].AsInteger(), kStartMillis + 12 * kHour + 10 * kHour);
  EXPECT_EQ(Preferences::GetString("BuildNotify_7"), "1");

  NativeNotifications::CancelAllNotifications();
  // The list was emptied but the preference was not, so the builder in Quiet finds its mark and
  // leaves the list empty.
  RestartGame("Quiet");
  RunSeconds(4);
  EXPECT_TRUE(Scheduled().items().empty());  // Scheduled before, so not again.
}

TEST_F(NotificationsTest, AFailedPlugInIsTriedAgainAtTheNextStart) {
  NativeBridge::Install(LocalNotifier::kClassName, std::make_shared<BrokenNotifier>());
  Start(Platform::Android, kDailyBuilder);
  RunSeconds(3.5f);
  // This both proves that the plug-in's exception was logged and clears it, since an error left
  // over would fail the test at its end.
  EXPECT_FALSE(TakeErrors().empty());
  // The mark must be missing after a failure, or the next start would take the notification as
  // scheduled.
  EXPECT_FALSE(Preferences::Has("BuildNotify_7"));

  NativeBridge::Install(LocalNotifier::kClassName, std::make_shared<LocalNotifier>());
  RestartGame("Quiet");
  RunSeconds(3.5f);
  EXPECT_EQ(Scheduled().items().size(), 1u);
  EXPECT_EQ(Preferences::GetString("BuildNotify_7"), "1");
}

TEST_F(NotificationsTest, TextsFallBackToEnglishAndThenToTheFirst) {
  using Notify = NotificationBuilder::LocalizedNotify;
  const std::vector<Notify> texts{{SystemLanguage::German, "Hallo", ""}, {SystemLanguage::English, "Hello", ""}};
  EXPECT_EQ(NotificationBuilder::SelectText(texts, SystemLanguage::German)->title, "Hallo");
  EXPECT_EQ(NotificationBuilder::SelectText(texts, SystemLanguage::French)->title, "Hello");
  // With neither French nor English in the list, the first text is used. An empty list gives null,
  // so a caller has to check before reading the title.
  EXPECT_EQ(NotificationBuilder::SelectText({texts[0]}, SystemLanguage::French)->title, "Hallo");
  EXPECT_EQ(NotificationBuilder::SelectText({}, SystemLanguage::French), nullptr);
}

TEST_F(NotificationsTest, OnTheDesktopNothingIsScheduled) {
  Start(Platform::Desktop, kDailyBuilder);
  RunSeconds(4);
  NativeNotifications::Builder(7, "Title", "Message").DelaySeconds(10).Build();
  // Covers both ways at once: the builder in the scene and the one built in code just above.
  EXPECT_TRUE(Scheduled().items().empty());
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), "");
}

}  // namespace
