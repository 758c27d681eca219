// The lottery chances and the scheduled extra withdrawals, as lists of rows that count down.
#pragma once

#include <cstdint>
#include <vector>

#include "cash/common/button_panel.h"

class Image;
class Text;

class CountdownRow : public ButtonPanel {
 public:
  Handle<Text> txtLetTime;
  Handle<Image> imgBar;
  std::int64_t timeEnd = 0;  // Milliseconds since 1970 UTC.
  bool isOverTime = false;
  int mWithdrawAmout = 0;  // No rule reads it.

  // In seconds.
  void RefreshTime(int timeCur);

 protected:
  // Sets `timeEnd`, and returns the milliseconds until then.
  int EndAt(std::int64_t inTimeEnd);
  void CountDown(int timeMillisecondsSpan);

 private:
  void OnUpdate() override;

  double mTimeSpan = 0;  // Seconds left.
  int preTime = -1;
};

class UIFRBExtraWithdrawChanceItem : public CountdownRow {
 public:
  void Init(std::int64_t inTimeEnd) { Refresh(EndAt(inTimeEnd)); }
  void Refresh(int timeMillisecondsSpan) { CountDown(timeMillisecondsSpan); }
  void OnBtnClick(Object& button) override;

 private:
  void OnEnable() override;
  void OnChanceSpent(std::int64_t end);
};

class UIFRBExtraWithdrawItem : public CountdownRow {
 public:
  Handle<Text> txtWithdrawAmount;

  void Init(int coin, std::int64_t inTimeEnd) { Refresh(coin, EndAt(inTimeEnd)); }
  void Refresh(int coin, int timeMillisecondsSpan);
  void OnBtnClick(Object& button) override;
};

// Its children are its rows. It shows itself only while it has some.
class CountdownList : public Component {
 public:
  static constexpr Vec2 kRowSize{916, 175};

  // Kept somewhere else than under the list.
  Handle<Object> cloneItem;

 protected:
  // Leaves exactly that many rows, in `itemList`.
  void Resize(size_t count);
  // Rows have run out.
  virtual void AnnounceChange();

  std::vector<Handle<CountdownRow>> itemList;

 private:
  // Takes a row's entry out of the saved record.
  virtual void Forget(std::int64_t timeEnd) = 0;

  void OnUpdate() override;
};

class UIFRBExtraWithdrawChanceRoot : public CountdownList {
 public:
  void Refresh();

 private:
  void Forget(std::int64_t timeEnd) override;
  void AnnounceChange() override;
};

class UIFRBExtraWithdrawRoot : public CountdownList {
 public:
  void Refresh();

 private:
  void Forget(std::int64_t timeEnd) override;
};

// The games that are left until the next chance.
class UIFRBExtraWithdrawChanceNext : public Component {
 public:
  Handle<Text> txtLeftGameTimes;
  Handle<Image> imgBar;

  void Refresh();
};
