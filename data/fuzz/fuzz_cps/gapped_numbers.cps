Profile7=seven
Profile2=two
Profile7=seven again
Profile0=zero
