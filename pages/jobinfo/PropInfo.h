#pragma once
// The job information page (page type 1): the data of the job the sheet was opened for. The job name may be
// edited; everything else is shown only: file name, paper size, page count, owner, file type, times, file
// size, application, receiving logical printer, template, status, job id and a row of status icons. Two
// buttons show the job's error details and its JDF job information in the framework's text dialog.
//
// Every field is a row of the binding table: the job name the framework's job-name row (the job's name, its
// document title, its file name, "<不明>"; written back into the job only when the user changed it, and
// only by a store into the page's own record), every other field a custom row that loads its text from the
// job and stores nothing. So the page writes no byte of any option record. The page adds the icons, the
// details button's sources, the job id and JDF rows' visibility and the sheet modes' rules, applied after
// each load and refresh; it reloads everything each time it is shown (through the base, which keeps its
// check column: nothing is created twice).
//
// Without an attached job the page loads nothing: its controls show their template texts.
#include "JobInfoResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>

class CPropInfo : public CPrintOptionPropPage {
public:
    CPropInfo();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The rows, then (with a job) the icons, the details, the job id and the JDF rows and the mode rules.
    void LoadFromRecord() override;
    // The base's refresh, then the mode rules (the item states must not show what the mode hides).
    void Refresh() override;

    // ---- The page's own operations (each field's text; empty without a job) ----
    virtual std::string LoadJobName();
    virtual std::string LoadFileName();
    virtual std::string LoadPaperSize();
    virtual std::string LoadPageCount();
    virtual std::string LoadOwner(const ddb::CPrintOption& record);
    virtual std::string LoadFileType();
    virtual std::string LoadReceivedTime();
    virtual std::string LoadOutputTime();
    virtual std::string LoadFileSize();
    virtual std::string LoadApplication(const ddb::CPrintOption& record);
    virtual std::string LoadStatus();
    // The details text from the sources the job's error codes name; the details button shown when there is
    // one.
    virtual void LoadErrorDetails();
    // The icon places filled from the first one, one per status mark of the job.
    virtual void ShowJobIcons();
    virtual std::string LoadJobId();
    // Mode 4: the JDF label enabled for a JDF job; modes 7, 8 and 10: everything but the job name hidden.
    virtual void ApplyModeRules();
    virtual std::string LoadInputChannel();
    // The JDF label and button shown for a JDF job only.
    virtual void LoadJdfJob();
    virtual std::string LoadTemplateName();
    // The nine lines of the stock an error concerns become the details text.
    virtual void FormatStockDetails(const ddb::StockEditRecord& stock);

    void OnDetails();
    void OnShowJdfInfo();

    // The details text the details button shows (read by tests).
    const std::string& ErrorDetails() const { return m_ErrorDetails; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    // The rows' exchange; without a job the rows keep what their controls show.
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Shows or hides a control with the state given; nothing for a control the template lacks.
    void ShowControl(int controlId, bool show);
    // The text, or "<不明>" when it is empty.
    static std::string OrUnknown(std::string text);

    std::string m_ErrorDetails;
};
