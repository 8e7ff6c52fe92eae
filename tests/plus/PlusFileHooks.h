// Answers the plus objects' file dialogs in place of a modal window: each dialog takes
// the next answer of the list (an empty list cancels) and is recorded.
#pragma once

#include "plus/PlusFiles.h"

#include <QStringList>
#include <deque>
#include <vector>

class PlusFileAnswers {
public:
    PlusFileAnswers()
    {
        SetPlusFileDialogHook([this](QWidget*, const PlusFileRequest& request) {
            asked.push_back(request);
            if (answers.empty())
                return QStringList();
            QStringList next = answers.front();
            answers.pop_front();
            return next;
        });
    }
    ~PlusFileAnswers() { SetPlusFileDialogHook({}); }
    PlusFileAnswers(const PlusFileAnswers&) = delete;
    PlusFileAnswers& operator=(const PlusFileAnswers&) = delete;

    std::deque<QStringList> answers;
    std::vector<PlusFileRequest> asked;
};
