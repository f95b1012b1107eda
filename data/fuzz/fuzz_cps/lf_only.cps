Profile1=上質紙
Profile2=コート紙 ソフト
HasOption_QVStaple=true
