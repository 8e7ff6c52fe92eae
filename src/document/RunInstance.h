// The one instance of a part of the application object that code below the application
// reaches through an accessor (Doc(), Shapes(), DisplaySwitches()): the first one made
// is the run's, until it goes. A part derives from RunInstance<itself>.
#pragma once

template <typename T>
class RunInstance {
public:
    RunInstance(const RunInstance&) = delete;
    RunInstance& operator=(const RunInstance&) = delete;

    // The run's instance; there is one for as long as the application object lives.
    static T& Get() { return *static_cast<T*>(s_pInstance); }

protected:
    RunInstance()
    {
        if (s_pInstance == nullptr)
            s_pInstance = this;
    }
    ~RunInstance()
    {
        if (s_pInstance == this)
            s_pInstance = nullptr;
    }

private:
    static inline RunInstance* s_pInstance = nullptr;
};
