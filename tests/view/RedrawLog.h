// The lines the view's redraw log ("tessaline.view.redraw") writes while a RedrawLog lives:
// for each paint of the back buffer, whether it was limited to the parts that changed.
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <cstring>

// The lines of the view's redraw log while alive.
class RedrawLog {
public:
    RedrawLog()
    {
        Lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("tessaline.view.redraw.debug=true"));
        m_previous = qInstallMessageHandler(&RedrawLog::Handle);
    }
    ~RedrawLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    RedrawLog(const RedrawLog&) = delete;
    RedrawLog& operator=(const RedrawLog&) = delete;

    static QStringList& Lines()
    {
        static QStringList s_lines;
        return s_lines;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && std::strcmp(context.category, "tessaline.view.redraw") == 0)
            Lines() << message;
    }
    QtMessageHandler m_previous = nullptr;
};
