HasOption_InputSlot=Tray1 Tray2
Watermark10=Logo
CustomPaperName3=
HasOption_QVStaple=true
