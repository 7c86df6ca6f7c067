// The expression templates of the tool bar's drop-down, and the commands that edit the
// expression box.
#include "MainForm.h"

#include "Files.h"
#include "Texts.h"
#include "parser.h"

// Each line of the file is listed as it stands, beside the expression it inserts; both lists
// stay as start-up leaves them.
void TForm1::LoadTemplates(const std::string& Path) {
    if (!FileExists(Path)) return;
    TStringList Lines;
    try {
        Lines.LoadFromFile(Path);
    } catch (const Exception&) {
        // The file is optional: one that cannot be read leaves the program without templates,
        // as a missing one does, and start-up goes on.
        return;
    }
    QStringList Items;
    Items.reserve(Lines.Count());
    for (const std::string& Line : Lines.Lines()) {
        Items << ToQt(Line);
        TemplateExps->Add(GetTemplateExp(Line));
    }
    cmbTemplate->addItems(Items);
    if (!Items.isEmpty()) cmbTemplate->setCurrentIndex(0);
}

void TForm1::SpeedButton15Click(QObject*) {
    // Only the selected entry counts, never what was typed into the drop-down's edit field.
    const int Index = cmbTemplate->currentIndex();
    if (Index == -1) return;
    Edit1->setText(Edit1->text() + ToQt(TemplateExps->Strings(Index)));
}

void TForm1::SeSkinButton1Click(QObject*) { Edit1->clear(); }
