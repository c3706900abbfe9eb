/*
 * Gives each tutorial step a fixed number, rising in the order listed: first draw, first battle,
 * craft, exploration, then the second battle.
 */
#pragma once

#include <cstdint>

namespace Vantor {

// The first-run tutorial's checkpoints; ordered and compared as numbers.
enum class TutorialProgress : int32_t {
  Begin = 0,
  TransitionToGacha = 1000,
  BeforeGacha = 2000,
  AfterGacha = 3000,
  SelectMember = 4000,
  MemberSelected = 5000,
  TransitionToFirstBattle = 6000,
  // Finer steps take numbers inside a gap, as 6500 does between 6000 and 7000, so their neighbours
  // keep theirs.
  BeginFirstBattle = 6500,
  WonFirstBattle = 7000,
  ShowScenario1AfterFirstBattle = 7200,
  ShowScenario2AfterFirstBattle = 7400,
  ShowScenario3AfterFirstBattle = 7500,
  AfterScenariosAfterFirstBattle = 7600,
  BeginFirstCraftTutorial = 8000,
  FirstCraftTransition = 9000,
  EnterFirstCraft = 10000,
  GuideRecipeDetail = 10300,
  CloseRecipeDetail = 10600,
  BeginExploration = 11000,
  ExecuteExploration = 12000,
  ExecutedExploration = 13000,
  BeforeSkipExploration = 14000,
  CompletedExploration = 15000,
  ConfirmedExplorationReward = 16000,
  RetryCraft = 17000,
  BeginCraft = 18000,
  FinishCraft = 20000,
  SecondBattleTop = 21000,
  DescribeDeckItem = 22000,
  SelectDeckItem = 23000,
  DeckItemSelected = 24000,
  // Far above 24000, so each step listed before it compares as less than End.
  End = 10000000,
};

}  // namespace Vantor
