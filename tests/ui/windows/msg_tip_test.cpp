/*
 * Follows one message through its life: it is taken from the pool named UIMsgTip, waits, rises,
 * fades and is hidden, after which the same object can show another.
 */
#include "ui/windows/msg_tip.h"

#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "support/engine_test.h"
#include "ui/pools/bhv_easy_pool.h"
#include "ui/pools/easy_pool_mgr.h"

namespace {

using MsgTipTest = EngineTest;

TEST_F(MsgTipTest, AMessageRisesFadesHidesAndMakesWayForTheNext) {
  Build([](Object& pools) {
    pools.Add<EasyPoolMgr>();
    Object& pool = pools.AddChild(E_EasyPollType::UIMsgTip);
    pool.Add<BhvEasyPool>();
    Object& toast = pool.AddChild("toast");
    toast.Add<MsgTip>().txtInfo = toast.AddChild("text").Add<Text>();
  });
  Object& root = Object::Create("root");
  TipManager::Instance().trsRoot = root;
  TipManager::Instance().ShowMsg("金币不足");

  Object& toast = root.Child(0);
  MsgTip& tip = toast.Need<MsgTip>();
  // A reference, so later checks read the current value.
  const float& alpha = toast.Need<CanvasGroup>().alpha;
  // A message is refused while another is showing.
  tip.Msg("ignored");
  EXPECT_EQ(tip.txtInfo->text, "金币不足");
  EXPECT_GT(toast.Size().x, tip.txtInfo->PreferredSize().x);
  Wait(0.45f);
  EXPECT_EQ(toast.LocalPosition().y, 0);
  Wait(1);
  EXPECT_EQ(toast.LocalPosition().y, 200);
  EXPECT_EQ(alpha, 1);
  Wait(0.48f);
  EXPECT_LT(alpha, 0.5f);
  // By 1.93 seconds the toast has faded and switched itself off, which makes it ready for a new
  // message.
  EXPECT_FALSE(toast.IsActive());

  tip.Msg("again");
  Wait(0.3f);
  EXPECT_TRUE(toast.IsActive());
  // The next message starts fully visible again, not with the alpha left by the fade.
  EXPECT_EQ(alpha, 1);
}

}  // namespace
