#include "shell/demonstration.h"

namespace {

struct Step {
  const char* text;
  // What Continue does while this text shows, before the next one.
  DemonstrationAction onContinue;
};

// The tour, one line per text in the order the dialog shows them.
constexpr Step kSteps[] = {
    // Continue: the next text.
    {"Cache Ferret analyses your browser cache, enabling you to view pages and images within it "
     "off-line. It can also take a complete or partial dump of the cache for future use.\n"
     "This demonstration takes you through these features. Press Continue to start the "
     "demonstration, Cancel to abort it at any point.",
     DemonstrationAction::kNone},
    // Continue opens the cache; its loading's end shows the list.
    {"Cache Ferret has located your browser and its cache.\n"
     "\n"
     " It will now analyse the information from the cache and examine the web pages to extract "
     "their titles. It will then provide you with a list of the web pages in the cache which you "
     "will be able to browse off-line.",
     DemonstrationAction::kOpenCache},
    // Continue displays the first entry; the "Next" window brings the user back.
    {"The listbox now contains a list of pages found in the browser cache. You can display "
     "selected entries in your browser by pressing the browser button on the toolbar. In-line "
     "images will be included.\n"
     "Press Continue to see a demonstration of this facilty and click on the Cache Ferret button "
     "at the top left hand corner to return to this dialog.",
     DemonstrationAction::kDisplayFirst},
    // Continue: the next text.
    {"In order to display a web page, Cache Ferret must change it to ensure that in-line images "
     "appear and allow links to be followed where the pages are available in the cache.\n"
     " By dumping the cache, you will create a permanent copy of the cached pages, and Cache "
     "Ferret will also produce summaries of the images found in the cache.",
     DemonstrationAction::kNone},
    // Continue dumps the cache; the progress dialog's OK shows the dump.
    {"You can choose to dump the whole cache or just selected pages or images. You can also append "
     "to an existing dump, thus ensuring that data that is already dumped is not duplicated.\n"
     "\n"
     "Press Continue to see a demonstration of a full dump.",
     DemonstrationAction::kDump},
    // Continue: the next text.
    {"The listbox now contains a list of pages placed in the Cache Ferret dump. You can again "
     "select one or more entries and display them in your browser. \n"
     "\n"
     "Press Continue.",
     DemonstrationAction::kNone},
    // Continue displays three entries of the dump, the links page first.
    {"Note that the first entry is a special page created by Cache Ferret. It contains a sorted "
     "list of links to the pages in this dump.\n"
     " The demonstration will now select and display 3 pages including the links page. In your "
     "browser, press the Cache Ferret button at the top left hand corner to advance the pages "
     "until returned here when finished. Press Continue.",
     DemonstrationAction::kDisplayThree},
    // Continue removes the dump and shows the cache again.
    {"When you no longer require entries in a dump, you can delete entries or the whole dump. "
     "Cache Ferret will remove the associated files from the dump directory. This allows you to "
     "save several dumps in one directory, knowing that Cache Ferret will manage the files "
     "correctly.\n"
     " Press Continue to remove the demonstration dump.",
     DemonstrationAction::kRemoveDump},
    // Continue ends the demonstration.
    {"The listbox is now displaying the contents of your cache again.\n"
     "\n"
     " This is the end of the demonstration. Please examine the on-line help for further details "
     "of the facilities of Cache Ferret.\n"
     "\n"
     " Enjoy your off-line browsing!",
     DemonstrationAction::kNone},
};

constexpr std::size_t kStepCount = sizeof kSteps / sizeof kSteps[0];

}  // namespace

std::size_t CDemonstration::StepCount() { return kStepCount; }

const char* CDemonstration::Text(std::size_t step) {
  return step < kStepCount ? kSteps[step].text : "";
}

DemonstrationAction CDemonstration::ActionOf(std::size_t step) {
  return step < kStepCount ? kSteps[step].onContinue : DemonstrationAction::kNone;
}

void CDemonstration::Start() {
  if (m_bRunning) return;
  m_bRunning = true;
  m_bWaiting = false;
  m_nStep = 0;
  Show();
}

void CDemonstration::Continue() {
  if (!m_bRunning || m_bWaiting) return;
  if (m_nStep + 1 >= kStepCount) {
    End();
    return;
  }
  // Waiting before the action starts: an action that ends at once reports it through MoveOn,
  // which then finds the demonstration ready for it.
  m_bWaiting = true;
  const DemonstrationOutcome outcome = m_actions.PerformDemonstrationAction(ActionOf(m_nStep));
  if (!m_bRunning || !m_bWaiting) return;  // ended, or already moved on
  switch (outcome) {
    case DemonstrationOutcome::kDone:
      MoveOn();
      break;
    case DemonstrationOutcome::kRunning:
      Show();
      break;
    case DemonstrationOutcome::kFailed:
      End();
      break;
  }
}

void CDemonstration::MoveOn() {
  if (!m_bRunning || !m_bWaiting) return;
  m_bWaiting = false;
  ++m_nStep;
  Show();
}

void CDemonstration::End() {
  if (!m_bRunning) return;
  m_bRunning = false;
  m_bWaiting = false;
  m_actions.CloseDemonstration();
}

void CDemonstration::Show() { m_actions.ShowDemonstrationText(m_nStep, Text(m_nStep), m_bWaiting); }
