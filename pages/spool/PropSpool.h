#pragma once
// The spool page (page type 10, "出力方法"): duplex mode, turning the output image by 180 degrees, mirroring,
// the spool option (keep the job after printing, or keep it without printing), keeping the RIPped data and
// starting RIP only once the whole job has been received.
//
// Every control is a row of the binding table. The page adds the duplex check against the paper type and
// weight of the front and back paper, which runs when the duplex changes and again on every leave (the
// duplex row's check, whatever the page shows), and clears the disabled "プリントせずに保存する" when another
// spool option is chosen. The spool-option lock of the sheet is the page base's (EnableSpoolOptions, shared
// with the basic pages).
//
// The duplex list offers the two further modes only while the record holds one of them, and is built anew
// at every load; a stored duplex the list cannot show (200, "ジョブ設定を使用") shows no entry and is kept.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropSpool : public CPrintOptionPropPage {
public:
    CPropSpool();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;

    // ---- The page's own operations ----
    // Show the record's spool option, and its check options, again (the rows of their keys).
    void LoadSpoolOption();
    void LoadCheckOptions();
    // The duplex shown against the paper type, then the weight, of one side (0 front, 1 back); an adopted
    // paper type brings the default weight. 1 when the duplex stands.
    int CheckDuplexAgainstPaper(int side);
};
