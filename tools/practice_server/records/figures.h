#pragma once

#include <string>
#include <vector>

#include "practice_server/records/game_record.h"

namespace practice {

// A fraction from 0 to 1 with two decimals; 0 when `whole` is 0.
std::string RateText(int part, int whole);

// What is counted about one player over some games.
struct Figures {
  Figures(const User& user, const std::vector<GameRecord>& records);

  std::string EntryRate() const { return RateText(entered, hands); }
  std::string EntryWinRate() const { return RateText(enteredAndWon, entered); }
  std::string ShowdownRate() const { return RateText(showdowns, hands); }
  // Bets and raises for each call.
  std::string Aggression() const;

  int games = 0;
  poker::Chips bought = 0;
  poker::Chips score = 0;
  poker::Chips bestGame = 0;
  poker::Chips bestHand = 0;

  // Counts of hands.
  int hands = 0;
  int entered = 0;  // Put in chips beyond the forced ones.
  int enteredAndWon = 0;
  int flops = 0;
  int showdowns = 0;
  int preflopRaises = 0;
  int reraises = 0;
  int flopsAsRaiser = 0;
  int continuationBets = 0;

  // Counts of moves.
  int raises = 0;
  int calls = 0;

 private:
  void Count(const OwnHand& hand);
  void CountRaising(const OwnHand& hand);
};

}  // namespace practice
