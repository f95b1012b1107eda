=value of an empty key
a line without an equals sign

profile2=wrong case
Profile2x=text after the number
Profile -3=a sign and a blank
Profile=no number
Profile99999999999=out of range
Profile4=value=with=equals
last line without equals and line end