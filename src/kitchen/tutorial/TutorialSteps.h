#pragma once
// The fixed sequence of prompts each tutorial id teaches. A step is shown once for good: its key in the
// preference store turns non-zero when it is shown. Keys joined from two flags belong to one dish, so a
// step shared by several dishes (tap the steak) is taught again for each of them.
//
// Each kitchen's module brings its own step table and names the objects its steps highlight
// (stations/tableN/TableNTutorial.h); the scene puts those objects in Tutorial::objectsForTutorial in the
// order of the names. The side-target hints are shared by every kitchen and point at the target bar's
// side-target icon, which keeps a number of its own after every kitchen's objects.
#include <map>
#include <string>
#include <vector>

inline constexpr int kSideTargetHintObject = 23;

struct TutorialStep {
    std::string key;      // preference key; 0 (or absent) = not yet shown
    std::string prompt;   // what the chef says
    int objectNumber = 0; // index into Tutorial::objectsForTutorial
    int shownValue = 1;   // written under `key` when shown
};

// Steps by tutorial id.
using TutorialStepTable = std::map<std::string, std::vector<TutorialStep>>;

// A step saying the tutorial text `promptNumber`, for the kitchens' step tables.
TutorialStep tutorialStep(const std::string& key, int promptNumber, int objectNumber, int shownValue = 1);

// The side-target hints, which every kitchen shares.
const TutorialStepTable& sharedTutorialSteps();

// The steps of `id` in order: the kitchen's own (`kitchen` may be null) or the shared ones; null for an id
// that teaches nothing.
const std::vector<TutorialStep>* findTutorialSteps(const TutorialStepTable* kitchen, const std::string& id);

// A lesson is the steps shown during one run. A run not won (left for home, restarted, lost, the game
// closed) leaves its lesson open, and the next run's start shows those steps again rather than a lesson
// with its first half missing and a customer waiting in silence; a won run keeps them shown.
inline constexpr const char* kOpenLessonKey = "OpenLessonSteps";
// Marks `step` shown for good and notes it in the open lesson.
void markStepShown(const TutorialStep& step);
// At a run's start: the steps an unfinished run showed count as never shown again.
void reopenUnfinishedLesson();
// At a won run's end: its lesson is done.
void closeLesson();
